#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace lumora {

/// For looking around a level with the mouse: the wheel moves forward, the left button pans and the right one
/// turns.
class VY_EditorFlyCamera : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VY_EditorFlyCamera>&) {}

protected:
    void OnCreate() override;
    void OnUpdate() override;

    /// By that many pixels.
    virtual void Turn(engine::Vec3 drag);

private:
    engine::Vec3 lastMousePosition;
};

/// The same, but only the first one that updates acts, and it logs its turns.
class EditorFlyCamera : public VY_EditorFlyCamera {
public:
    static void Describe(engine::TypeBuilder<EditorFlyCamera>&) {}

    static inline engine::Ref<EditorFlyCamera> Single;

protected:
    void OnUpdate() override;
    void Turn(engine::Vec3 drag) override;
};

}  // namespace lumora
