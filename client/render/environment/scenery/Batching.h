#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace lumora {

/// Tells the tools that prepare a scene whether an object may be batched.
class CustomBatching : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CustomBatching>& type);

    bool isStaticBatch = true;
};

/// Merges the meshes of a list of objects one frame after its start. An empty list, or one with a gap, is out
/// of date: that is logged and nothing is merged.
class StaticBatching : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<StaticBatching>& type);

    engine::Ref<engine::SceneObject> root;
    std::vector<engine::Ref<engine::SceneObject>> gos;

protected:
    void OnStart() override;

private:
    engine::Routine CombineNextFrame();
};

/// Merges the active meshes below a root when it is created, but for heavy ones that are used several times.
class StaticMeshCombine : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<StaticMeshCombine>& type);

    engine::Ref<engine::SceneObject> m_CombineRoot;

protected:
    void OnCreate() override;
};

}  // namespace lumora
