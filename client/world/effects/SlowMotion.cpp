#include "client/world/effects/SlowMotion.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

namespace {

/// A curve that touches 0 seldom gives exactly that, and below this the next fixed step is seconds away.
constexpr float StoppedScale = 0.01f;

}  // namespace

void SlowMotion::Describe(TypeBuilder<SlowMotion>& type) {
    type.Field("timeSpeed", &SlowMotion::timeSpeed, Stored)
        .Field("timeScaleCurve", &SlowMotion::timeScaleCurve, Stored);
}

void SlowMotion::OnEnable() {
    mTime = 0;
    SetSpeed(1);
}

void SlowMotion::OnDisable() {
    SetSpeed(1);
}

void TimeScaleCtrl::Describe(TypeBuilder<TimeScaleCtrl>& type) {
    type.Base<SlowMotion>();
}

void TimeScaleCtrl::OnEnable() {
    SlowMotion::OnEnable();
    canUpdate = true;
}

void TimeScaleCtrl::SetSpeed(float speed) {
    Time::SetScale(speed);
    hasStoppedTime = speed < StoppedScale;
}

void TimeScaleCtrl::OnFixedUpdate() {
    Advance(Time::FixedDelta());
}

/// Stopped time has no fixed steps, so real time takes the curve on.
void TimeScaleCtrl::OnUpdate() {
    if (hasStoppedTime && Time::Delta() < Time::UnscaledDelta() * StoppedScale)
        Advance(Time::UnscaledDelta());
}

void TimeScaleCtrl::Advance(float seconds) {
    if (!canUpdate) return;
    mTime += seconds * timeSpeed;
    canUpdate = mTime <= 1;
    SetSpeed(canUpdate ? timeScaleCurve.Evaluate(mTime) : 1);
}

void AnimatorScaleCtrl::Describe(TypeBuilder<AnimatorScaleCtrl>& type) {
    type.Base<SlowMotion>();
}

void AnimatorScaleCtrl::OnCreate() {
    animator = Owner().GetComponent<Animator>();
}

void AnimatorScaleCtrl::SetSpeed(float speed) {
    if (animator) animator->speed = speed;
}

void AnimatorScaleCtrl::OnUpdate() {
    mTime += Time::Delta() * timeSpeed;
    SetSpeed(Clamp01(timeScaleCurve.Evaluate(mTime)));
}

}  // namespace lumora
