#pragma once

#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"

namespace lumora::ZEVuve {

/// General helpers, which the scripts reach through `SystemAgent`. A pointer parameter may be missing.
class Utility {
public:
    /// 32 lowercase hexadecimal digits.
    static std::string UserMd5(const std::string& text);
    /// Width and height in pixels.
    static std::pair<int, int> GetScreenResolution();
    /// "major.minor".
    static std::string GetOSVersion();
    /// Has the system open a document or start a program. No shell sees the path.
    static void StartProcess(const std::string& path);
    /// A full collection of the scripts' heap, which is the only collected one.
    static void GCCollect();

    /// The object keeps its local pose, or with `reset` takes that of the parent. Nothing changes when the
    /// parent is its own already.
    static void SetParent(engine::SceneObject* object, engine::SceneObject* parent, bool reset);
    /// The first of that name from `start` downwards, parents first and inactive ones too. The empty name
    /// gives `start`.
    static engine::Ref<engine::Transform> SearchHierarchyForTransform(const engine::Transform* start,
                                                                      const std::string& name);
    static bool HasChild(const engine::SceneObject* object, const std::string& path);

    /// Shows the images on and below the object normal or grey, and enables or disables its buttons. Unless
    /// `keepHitTarget` is set, grey images also let pointers through.
    static void SetEnableColor(engine::SceneObject& object, bool enable, bool keepHitTarget);
};

}  // namespace lumora::ZEVuve
