#pragma once

#include "engine/pipeline/Renderer.h"
#include "engine/scene/Transform.h"

namespace lumora {

/// A gate of a level: while it is active, its obstacles close the way for navigating agents.
class SceneCheckPoint : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneCheckPoint>& type);

    int index = 1;
    int rush = 0;

    /// Deactivates the object, which opens the way.
    void Stop();
    void Reset();

protected:
    void OnEnable() override;
};

// The rest only mark objects for the scripts and the level tools.

class SceneJumpPoint : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneJumpPoint>&) {}
};

class VY_ScenePartMarker : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VY_ScenePartMarker>&) {}
};

class VY_ScenePlantMarker : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VY_ScenePlantMarker>&) {}
};

class VY_SceneBillboardMarker : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VY_SceneBillboardMarker>& type);

    engine::Ref<engine::Renderer> Render;
    engine::Ref<engine::Transform> Transf;
};

}  // namespace lumora
