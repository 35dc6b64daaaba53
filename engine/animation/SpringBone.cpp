/*
 * Swings a bone by a spring on its tip. On a late update the bone goes back to rest, `Swing` moves
 * the remembered tip towards where rest would put it, and the bone is turned to point at the
 * result. The tip is kept in the world, which is why it lags when the parent moves.
 */
#include "engine/animation/SpringBone.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// A long frame counts as this much, which keeps the spring from overshooting without end.
constexpr float LongestStep = 1 / 30.0f;

}  // namespace

void SpringBone::Describe(TypeBuilder<SpringBone>& type) {
    type.Field("tip", &SpringBone::tip, Stored | Scripted)
        .Field("stiffness", &SpringBone::stiffness, Stored | Scripted)
        .Field("drag", &SpringBone::drag, Stored | Scripted)
        .Field("gravity", &SpringBone::gravity, Stored | Scripted)
        .Field("forceUpdate", &SpringBone::forceUpdate, Stored | Scripted);
}

void SpringBone::OnCreate() {
    restRotation = GetTransform().LocalRotation();
}

void SpringBone::OnDisable() {
    tipPosition.reset();
}

void SpringBone::OnLateUpdate() {
    // Forgetting the tip makes the next swing start at rest, not from an outdated place.
    if (!tip || !(canUpdate || forceUpdate)) return tipPosition.reset();

    Transform& bone = GetTransform();
    // This has to come before the tip is read: the tip hangs below the bone, so the last swing
    // would otherwise count as rest.
    bone.SetLocalRotation(restRotation);
    const Vec3 pivot = bone.Position();
    const Vec3 restTip = tip->Position();
    if (tipPosition && Time::Delta() > 0) Swing(pivot, restTip, std::min(Time::Delta(), LongestStep));
    if (!tipPosition || !IsFinite(*tipPosition)) {
        tipPosition = restTip;
        tipVelocity = {};
    }
    bone.SetRotation(RotationBetween(restTip - pivot, *tipPosition - pivot) * bone.Rotation());
}

void SpringBone::Swing(Vec3 pivot, Vec3 restTip, float deltaTime) {
    // A tip 0.1 units off at stiffness 120 is pulled at 12 units per second squared, which adds a
    // speed of 0.2 in 1/60 s.
    tipVelocity += ((restTip - *tipPosition) * stiffness + gravity) * deltaTime;
    // The exponential damps two half steps just as much as a whole one.
    tipVelocity *= std::exp(-drag * deltaTime);
    const Vec3 direction = Normalized(*tipPosition + tipVelocity * deltaTime - pivot);
    // The tip is put back at the bone's length from the pivot, and the speed along the bone is
    // removed so that it cannot build up against that limit.
    tipPosition = pivot + direction * glm::distance(pivot, restTip);
    tipVelocity -= direction * glm::dot(tipVelocity, direction);
}

}  // namespace engine
