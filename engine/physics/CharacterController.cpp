/*
 * Walks an upright capsule on behalf of a scene object. `SimpleMove` adds gravity and hands the
 * frame's motion to `Move`, which builds a `Walker` from the collider's shape and settings, lets
 * `Walk` steer it and carries the result back to the transform. The flags kept from one move feed
 * the next, as `Walk` lets only a walker that last stood on the ground climb steps.
 */
#include "engine/physics/CharacterController.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Base<CapsuleCollider>()
        .Field("slopeLimit", &CharacterController::slopeLimit, Stored | Scripted)
        .Field("stepHeight", &CharacterController::stepHeight, Stored | Scripted)
        .Property("collisionFlags", &CharacterController::Flags)
        .Property("isGrounded", &CharacterController::IsGrounded)
        .Property("velocity", &CharacterController::Velocity)
        .Method("Move", &CharacterController::Move)
        .Method("SimpleMove", &CharacterController::SimpleMove);
}

CollisionFlags CharacterController::Move(Vec3 motion) {
    if (!IsWithinReach(motion)) throw Error("A character cannot be moved that far");
    const CollisionBody* self = Body();
    if (!self) return CollisionFlags::None;

    Transform& transform = GetTransform();
    const auto capsule = std::get<CapsuleShape>(MakeShape(transform.WorldScale()));
    const Vec3 start = WorldPose().position;
    Walker walker{
        .capsule = capsule,
        .slopeLimit = Clamp(slopeLimit, 0, 90),
        .stepHeight = Clamp(stepHeight, 0, 2 * (capsule.halfSpan + capsule.radius)),
        .centre = start,
        .flags = flags,
    };
    Walk(walker, *self, motion);

    // The displacement is added, because `walker.centre` is the capsule's centre and can differ
    // from the object's origin.
    const Vec3 travelled = walker.centre - start;
    transform.SetPosition(transform.Position() + travelled);
    velocity = Time::Delta() > 0 ? travelled / Time::Delta() : Vec3();
    flags = walker.flags;
    if (IsGrounded()) fallSpeed = 0;
    return flags;
}

bool CharacterController::SimpleMove(Vec3 speed) {
    // `fallSpeed` counts downwards: from rest, a delta of 0.1 makes it 0.981, a drop of 0.0981 in
    // that frame. Landing clears it inside `Move`; `speed.y` is ignored.
    fallSpeed += Gravity * Time::Delta();
    Move(Vec3(speed.x, -fallSpeed, speed.z) * Time::Delta());
    return IsGrounded();
}

Pose CharacterController::WorldPose() const {
    return {.position = CapsuleCollider::WorldPose().position};
}

}  // namespace engine
