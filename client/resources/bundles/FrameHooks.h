#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace lumora {

/// Gives a plain object a place in the frame and a host for its routines. Its scene object outlives scene
/// loads.
class FrameHooks : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FrameHooks>& /*type*/) {}

    engine::Signal<float> onUpdate;  ///< With the frame's unscaled seconds.
    engine::Signal<> onEnable;
    engine::Signal<> onDisable;

protected:
    void OnCreate() override { Owner().KeepAcrossScenes(); }
    void OnEnable() override { onEnable.Emit(); }
    void OnUpdate() override { onUpdate.Emit(engine::Time::UnscaledDelta()); }
    void OnDisable() override { onDisable.Emit(); }
};

}  // namespace lumora
