/*
 * Sets or changes the rotation of effect objects in four ways. The two spins go back to a
 * remembered local rotation on enable and then turn by speed times frame time once their delay is
 * over. EffectKeepRotate writes a fixed world rotation on enable and again in its updates, and
 * EffectRandomRotation draws one on enable and has no update.
 */
#include "client/world/effects/EffectRotation.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace lumora {

using namespace engine;

void EffectSpin::Describe(TypeBuilder<EffectSpin>& type) {
    type.Base<EffectBehaviourBase>().Field("delayTime", &EffectSpin::delayTime, Stored);
}

void EffectSpin::ReturnToStart() {
    // Kept from the first call on; without it a reuse would start from where the last one ended.
    if (!reverQuate) reverQuate = GetTransform().LocalRotation();
    GetTransform().SetLocalRotation(*reverQuate);
}

void EffectRotateThis::Describe(TypeBuilder<EffectRotateThis>& type) {
    type.Base<EffectSpin>()
        .Field("rotationSpeedX", &EffectRotateThis::rotationSpeedX, Stored)
        .Field("rotationSpeedY", &EffectRotateThis::rotationSpeedY, Stored)
        .Field("rotationSpeedZ", &EffectRotateThis::rotationSpeedZ, Stored)
        .Method("UpdateAnimation", &EffectRotateThis::UpdateAnimation);
}

void EffectRotateThis::UpdateAnimation(float elapsed) {
    if (elapsed <= resetTime) return;
    ReturnToStart();
    // Turning from the start by the whole span makes the result independent of earlier previews:
    // at 90 degrees per second and a delay of 1, 3 seconds give 180 degrees.
    TurnFor(elapsed - resetTime);
}

void EffectRotateThis::OnEnable() {
    ReturnToStart();
    resetTime = delayTime;
}

void EffectRotateThis::OnUpdate() {
    if (resetTime > 0) resetTime -= Time::Delta();
    // The frame that ends the delay turns by its full length: with 0.01 seconds left, a frame of
    // 0.03 turns for all 0.03.
    if (resetTime <= 0) TurnFor(Time::Delta());
}

void EffectRotateThis::TurnFor(float seconds) {
    GetTransform().TurnLocally(Vec3(rotationSpeedX, rotationSpeedY, rotationSpeedZ) * seconds);
}

void EffectRotateByVector::Describe(TypeBuilder<EffectRotateByVector>& type) {
    type.Base<EffectSpin>().Field("rotationSpeed", &EffectRotateByVector::rotationSpeed, Stored);
}

void EffectRotateByVector::OnEnable() {
    ReturnToStart();
    passTime = 0;
}

void EffectRotateByVector::OnUpdate() {
    if (passTime < delayTime) {
        passTime += Time::Delta();
    } else {
        GetTransform().TurnLocally(rotationSpeed * Time::Delta());
    }
}

void EffectKeepRotate::Describe(TypeBuilder<EffectKeepRotate>& type) {
    type.Field("rotationX", &EffectKeepRotate::rotationX, Stored | Scripted)
        .Field("rotationY", &EffectKeepRotate::rotationY, Stored | Scripted)
        .Field("rotationZ", &EffectKeepRotate::rotationZ, Stored | Scripted);
}

void EffectKeepRotate::OnEnable() {
    quate = FromEuler({rotationX, rotationY, rotationZ});
    GetTransform().SetRotation(quate);
}

void EffectKeepRotate::OnUpdate() {
    // Repeated because a turning parent carries the object along.
    GetTransform().SetRotation(quate);
}

void EffectRandomRotation::Describe(TypeBuilder<EffectRandomRotation>& type) {
    type.Field("randomX", &EffectRandomRotation::randomX, Stored)
        .Field("randomY", &EffectRandomRotation::randomY, Stored)
        .Field("randomZ", &EffectRandomRotation::randomZ, Stored);
}

void EffectRandomRotation::OnEnable() {
    const auto within = [](Vec2 range) { return Random::Shared().Range(range.x, range.y); };
    // The axes are drawn separately, and the result replaces the local rotation rather than adding
    // to it.
    GetTransform().SetLocalEulerAngles({within(randomX), within(randomY), within(randomZ)});
}

}  // namespace lumora
