#pragma once

#include "engine/scene/Component.h"

namespace lumora {

enum class InCameraRectGOCullingEnum { AlphaTransport = 1, CloseDistance, ext1, ext2, ext3 };

/// Tells the scripts what to do with this object when it stands between the camera and the player.
class InCameraRectGOCullingType : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InCameraRectGOCullingType>& type);

    InCameraRectGOCullingEnum cullingType = InCameraRectGOCullingEnum::AlphaTransport;
};

/// Marks the camera that a level tool keeps in step with its own view.
class SyncEditorSceneCamera : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SyncEditorSceneCamera>&) {}
};

}  // namespace lumora
