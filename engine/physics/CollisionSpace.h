#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

class Collider;
class CollisionBody;

/// Tells whether a query sees a body.
using BodyFilter = std::function<bool(const CollisionBody&)>;

/// Where a query met a body.
struct BodyHit {
    const CollisionBody* body = nullptr;
    Vec3 point;
    Vec3 normal;         ///< Points away from `body`.
    float distance = 0;  ///< The way travelled by a cast; the gap of a touch, negative when it overlaps.
};

/// Shapes placed in the world, and the geometric questions about them. Nothing moves by itself.
/// Directions are unit vectors, and all points are within `PhysicsReach`.
class CollisionSpace {
public:
    CollisionSpace();
    ~CollisionSpace();

    /// The first hit on each body, nearest first. A ray does not hit a solid shape that it starts in.
    std::vector<BodyHit> CastRay(const Vec3& origin, const Vec3& direction, float length,
                                 const BodyFilter& filter) const;

    /// The first body that stops an upright capsule on its way.
    std::optional<BodyHit> CastCapsule(const CapsuleShape& capsule, const Vec3& centre, const Vec3& direction,
                                       float length, const BodyFilter& filter) const;

    /// The closest point of each other body that is at most `gap` away. Two meshes never touch.
    std::vector<BodyHit> Touches(const CollisionBody& body, float gap) const;

private:
    friend class CollisionBody;
    struct World;
    std::unique_ptr<World> world;
};

/// A usable shape (see `IsUsable`) that stays in a space for as long as this value lives.
class CollisionBody {
public:
    CollisionBody(std::shared_ptr<CollisionSpace> space, const Shape& shape, const Pose& pose);
    ~CollisionBody();

    void Place(const Pose& pose);
    const CollisionSpace& Space() const { return *space; }

    Collider* owner = nullptr;
    bool isTrigger = false;

private:
    friend class CollisionSpace;
    struct Parts;
    std::shared_ptr<CollisionSpace> space;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
