#pragma once

#include "engine/physics/CollisionSpace.h"

namespace engine {

/// Bits that tell where a moving character was stopped.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags left, CollisionFlags right) {
    return static_cast<CollisionFlags>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// The gap that a walking capsule keeps to everything solid.
inline constexpr float WalkerSkin = 0.02f;

/// An upright capsule that walks through a space.
struct Walker {
    CapsuleShape capsule;
    float slopeLimit = 45;  ///< Degrees; anything steeper is a wall.
    float stepHeight = 0.3f;
    Vec3 centre;
    CollisionFlags flags = CollisionFlags::None;  ///< Of the last walk.
};

/// Moves the walker, whose own body is `self`, as far along `motion` as the solid bodies allow. It first
/// leaves whatever it is stuck in, slides along walls, climbs slopes and steps, and follows the ground down.
/// `Below` is set whenever it ends on the ground, also when the motion did not point down.
void Walk(Walker& walker, const CollisionBody& self, const Vec3& motion);

}  // namespace engine
