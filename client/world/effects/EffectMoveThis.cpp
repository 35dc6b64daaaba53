/*
 * Shifts an object by its velocity times the time passed. OnEnable puts it back to its remembered
 * local position and restarts the delay, OnUpdate then adds one step per frame until the distance
 * is covered, and UpdateAnimation works out the whole shift at once from the start.
 */
#include "client/world/effects/EffectMoveThis.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace lumora {

using namespace engine;

void EffectMoveThis::Describe(TypeBuilder<EffectMoveThis>& type) {
    type.Base<EffectBehaviourBase>()
        .Field("translationSpeedX", &EffectMoveThis::translationSpeedX, Stored)
        .Field("translationSpeedY", &EffectMoveThis::translationSpeedY, Stored)
        .Field("translationSpeedZ", &EffectMoveThis::translationSpeedZ, Stored)
        .Field("local", &EffectMoveThis::local, Stored)
        .Field("delay", &EffectMoveThis::delay, Stored)
        .Field("moveDis", &EffectMoveThis::moveDis, Stored)
        .Method("DelayToMove", &EffectMoveThis::DelayToMove)
        .Method("UpdateAnimation", &EffectMoveThis::UpdateAnimation);
}

void EffectMoveThis::DelayToMove() {
    Translate(Velocity() * Time::Delta());
}

void EffectMoveThis::UpdateAnimation(float elapsed) {
    if (elapsed <= resetTime) return;
    ReturnToStart();
    const Vec3 offset = Velocity() * (elapsed - resetTime);
    // The shift is cut to moveDis: at speed 1 with a delay of 1, 4 seconds give a length of 3,
    // which a moveDis of 2 shortens to 2.
    Translate(moveDis > 0 && glm::length(offset) >= moveDis ? Normalized(offset) * moveDis : offset);
}

void EffectMoveThis::OnEnable() {
    ReturnToStart();
    isActive = true;
    resetTime = delay;
    sqrtMoveDis = moveDis * moveDis;
    if (delay <= 0) Origion = GetTransform().Position();
}

void EffectMoveThis::OnUpdate() {
    if (!isActive) return;
    if (resetTime > 0) {
        resetTime -= Time::Delta();
        if (resetTime < 0) DelayToMove();
        if (resetTime <= 0) Origion = GetTransform().Position();
        // If the delay ended in this frame, the step was already made above, and going on would
        // move twice.
        return;
    }
    DelayToMove();
    const Vec3 covered = GetTransform().Position() - Origion;
    // Comparing squares saves the root; the last step may overshoot the distance.
    if (sqrtMoveDis > 0 && glm::dot(covered, covered) >= sqrtMoveDis) isActive = false;
}

void EffectMoveThis::Translate(Vec3 offset) {
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + (local ? transform.DirectionToWorld(offset) : offset));
}

void EffectMoveThis::ReturnToStart() {
    if (!reverPos) reverPos = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition(*reverPos);
}

}  // namespace lumora
