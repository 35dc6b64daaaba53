#pragma once

#include "engine/physics/CapsuleWalk.h"
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule that stays upright and is walked through the other colliders. Its transform may also be set
/// directly, which ignores them.
class CharacterController : public CapsuleCollider {
public:
    static void Describe(TypeBuilder<CharacterController>& type);

    static constexpr float Gravity = 9.81f;

    float slopeLimit = 45;  ///< Degrees; anything steeper is a wall.
    float stepHeight = 0.3f;

    /// Moves as `Walk` does, and tells where it was stopped. A disabled controller stays where it is.
    /// Throws for a motion that is absurdly long.
    CollisionFlags Move(Vec3 motion);
    /// Moves for one frame at a speed along the ground, and falls by itself. Tells whether it stands.
    bool SimpleMove(Vec3 speed);

    /// These tell of the last move.
    CollisionFlags Flags() const { return flags; }
    bool IsGrounded() const { return HasFlag(flags, CollisionFlags::Below); }
    Vec3 Velocity() const { return velocity; }

protected:
    Pose WorldPose() const override;

private:
    CollisionFlags flags = CollisionFlags::None;
    Vec3 velocity;
    float fallSpeed = 0;
};

}  // namespace engine
