/*
 * Pauses the particle systems and animators below an object when it is enabled, and lets them go
 * once `_restTime` has run out. Both steps go through `setEnable`, which scripts can also call.
 */
#include "client/world/effects/ParticleDelay.h"

#include "client/world/effects/EffectHierarchy.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

void ParticleDelay::Describe(TypeBuilder<ParticleDelay>& type) {
    type.Field("delayTime", &ParticleDelay::delayTime, Stored)
        .Method("setEnable", &ParticleDelay::setEnable)
        .Method("DelayFunc", &ParticleDelay::DelayFunc);
}

void ParticleDelay::setEnable(bool on) {
    // Inactive objects are passed over here and for the animators, so one that is activated during
    // the wait is not held back.
    ForEachBelow<ParticleSystem>(Owner(), Inactive::Skipped,
                                 [on](ParticleSystem& system) { on ? system.Play() : system.Pause(); });
    ForEachBelow<Animator>(Owner(), Inactive::Skipped, [on](Animator& animator) { animator.SetEnabled(on); });
}

void ParticleDelay::DelayFunc() {
    SetActiveThroughout(Owner(), true);
}

void ParticleDelay::OnEnable() {
    _restTime = delayTime;
    // Without a delay nothing is paused, and `OnUpdate` has nothing to release.
    if (_restTime > 0) setEnable(false);
}

void ParticleDelay::OnUpdate() {
    // Once the time has run out this returns early, so the release happens once for each enable.
    if (_restTime <= 0) return;
    _restTime -= Time::Delta();
    if (_restTime <= 0) setEnable(true);
}

}  // namespace lumora
