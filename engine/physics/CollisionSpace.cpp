/*
 * Wraps a Bullet collision world that is only queried, never stepped. A `CollisionBody` enters its
 * object into the world when built, with a user pointer back to itself, and takes it out when
 * destroyed; queries follow that pointer to turn Bullet's results into `BodyHit` values. Casts ask
 * the caller's filter about each candidate, while `Touches` takes no filter and reports triggers
 * as well. Directions have to be unit vectors, because distances are computed as a fraction of
 * `length`.
 */
#include "engine/physics/CollisionSpace.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {
namespace {

/// Bullet rounds the edges of a box by its margin, which by default would be seen.
constexpr btScalar BoxMargin = 0.001;

btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

Vec3 FromBullet(const btVector3& vector) {
    return Vec3(vector.x(), vector.y(), vector.z());
}

const CollisionBody* BodyOf(const btCollisionObject* object) {
    return static_cast<const CollisionBody*>(object->getUserPointer());
}

// Takes the place of Bullet's group and mask test. It runs before the exact test of a shape, so a
// rejected body cannot hide one behind it.
bool Sees(const BodyFilter& filter, const btBroadphaseProxy* proxy) {
    return filter(*BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
}

struct RayHits : btCollisionWorld::AllHitsRayResultCallback {
    RayHits(const btVector3& from, const btVector3& to, const BodyFilter& filter)
        : AllHitsRayResultCallback(from, to), filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Sees(filter, proxy); }

    // Only a reference: the caller's filter must live until the query returns.
    const BodyFilter& filter;
};

struct FirstObstacle : btCollisionWorld::ClosestConvexResultCallback {
    FirstObstacle(const btVector3& from, const btVector3& to, const BodyFilter& filter)
        : ClosestConvexResultCallback(from, to), filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Sees(filter, proxy); }

    const BodyFilter& filter;
};

struct Neighbours : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

    std::vector<btCollisionObject*> objects;
};

// Reduces the contact points of one pair to the nearest or deepest. With a gap of 0.03, points at
// 0.02, 0.01 and 0.015 leave the one at 0.01.
struct ClosestPoint : btCollisionWorld::ContactResultCallback {
    ClosestPoint(const btCollisionObject* other, float gap) : other(other) {
        m_closestDistanceThreshold = gap;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const btScalar closest = hit ? hit->distance : m_closestDistanceThreshold;
        if (point.getDistance() > closest) return 0;
        // Bullet may report the pair in either order, with a normal that points from the second
        // object to the first. Turning it when `other` comes first makes it point away from
        // `other`, as pushing a walker out of an overlap needs.
        const bool otherIsFirst = first->getCollisionObject() == other;
        hit = BodyHit{
            .body = BodyOf(other),
            .point = FromBullet(otherIsFirst ? point.getPositionWorldOnA() : point.getPositionWorldOnB()),
            .normal = FromBullet(otherIsFirst ? -point.m_normalWorldOnB : point.m_normalWorldOnB),
            .distance = static_cast<float>(point.getDistance()),
        };
        return 0;
    }

    const btCollisionObject* other;
    std::optional<BodyHit> hit;
};

}  // namespace

// The order matters: `objects` holds pointers to the members above it, so it must be destroyed
// first.
struct CollisionSpace::World {
    // Only queries are made, so the broad phase need not keep pairs.
    btNullPairCache noPairs;
    btDbvtBroadphase broadPhase{&noPairs};
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btCollisionWorld objects{&dispatcher, &broadPhase, &configuration};
};

// The object points to the shape, and a mesh shape reads from `triangles`, so the members are
// declared in an order that destroys each user before what it uses.
struct CollisionBody::Parts {
    void Build(const BoxShape& box) {
        shape = std::make_unique<btBoxShape>(ToBullet(box.halfSize));
        shape->setMargin(BoxMargin);
    }

    void Build(const CapsuleShape& capsule) {
        // Bullet takes the full length between the centres of the caps, hence the doubling.
        // Without a straight part a plain sphere will do.
        if (capsule.halfSpan > 0) {
            shape = std::make_unique<btCapsuleShape>(capsule.radius, 2 * capsule.halfSpan);
        } else {
            shape = std::make_unique<btSphereShape>(capsule.radius);
        }
    }

    void Build(const MeshShape& mesh) {
        triangles = std::make_unique<btTriangleMesh>();
        const auto corner = [&](size_t index) { return ToBullet(mesh.vertices[mesh.indices[index]]); };
        for (size_t first = 0; first < mesh.indices.size(); first += 3) {
            triangles->addTriangle(corner(first), corner(first + 1), corner(first + 2));
        }
        shape =
            std::make_unique<btBvhTriangleMeshShape>(triangles.get(), /*useQuantizedAabbCompression=*/false);
    }

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

CollisionSpace::CollisionSpace() : world(std::make_unique<World>()) {}

CollisionSpace::~CollisionSpace() = default;

std::vector<BodyHit> CollisionSpace::CastRay(const Vec3& origin, const Vec3& direction, float length,
                                             const BodyFilter& filter) const {
    // Written this way round, the test turns away a NaN length too.
    if (!(length > 0)) return {};
    const btVector3 from = ToBullet(origin);
    const btVector3 to = from + ToBullet(direction) * length;
    RayHits found(from, to, filter);
    world->objects.rayTest(from, to, found);

    std::vector<BodyHit> hits;
    for (int index = 0; index < found.m_collisionObjects.size(); ++index) {
        const btCollisionObject* object = found.m_collisionObjects[index];
        // A convex body hit at fraction 0 has the origin inside it or on its surface and is left
        // out. A mesh has no inside, so its triangle counts.
        if (found.m_hitFractions[index] <= 0 && object->getCollisionShape()->isConvex()) continue;
        const BodyHit hit{
            .body = BodyOf(object),
            .point = FromBullet(found.m_hitPointWorld[index]),
            .normal = FromBullet(found.m_hitNormalWorld[index]),
            .distance = static_cast<float>(found.m_hitFractions[index] * length),
        };
        // The triangles of one mesh are reported together.
        if (hits.empty() || hits.back().body != hit.body) {
            hits.push_back(hit);
        } else if (hit.distance < hits.back().distance) {
            hits.back() = hit;
        }
    }
    // Callers may take the first hit as the nearest, as the walker's `IsFooting` does.
    std::ranges::sort(hits, {}, &BodyHit::distance);
    return hits;
}

// The distance is how far the centre travels before contact, not the gap between the surfaces: a
// hit at fraction 0.25 of a length of 4 gives 1.
std::optional<BodyHit> CollisionSpace::CastCapsule(const CapsuleShape& capsule, const Vec3& centre,
                                                   const Vec3& direction, float length,
                                                   const BodyFilter& filter) const {
    const btCapsuleShape shape(capsule.radius, 2 * capsule.halfSpan);
    const btTransform from = ToBullet(Pose{.position = centre});
    btTransform to = from;
    to.getOrigin() += ToBullet(direction) * length;
    FirstObstacle found(from.getOrigin(), to.getOrigin(), filter);
    world->objects.convexSweepTest(&shape, from, to, found);
    if (!found.hasHit()) return std::nullopt;
    return BodyHit{
        .body = BodyOf(found.m_hitCollisionObject),
        .point = FromBullet(found.m_hitPointWorld),
        .normal = FromBullet(found.m_hitNormalWorld),
        .distance = static_cast<float>(found.m_closestHitFraction * length),
    };
}

std::vector<BodyHit> CollisionSpace::Touches(const CollisionBody& body, float gap) const {
    btCollisionObject& own = body.parts->object;
    const btBroadphaseProxy& bounds = *own.getBroadphaseHandle();
    const btVector3 margin(gap, gap, gap);
    Neighbours neighbours;
    // The bounds are widened by the gap, or a neighbour that is near without overlapping boxes
    // would be missed.
    world->broadPhase.aabbTest(bounds.m_aabbMin - margin, bounds.m_aabbMax + margin, neighbours);

    std::vector<BodyHit> touches;
    for (btCollisionObject* other : neighbours.objects) {
        if (other == &own) continue;
        ClosestPoint closest(other, gap);
        world->objects.contactPairTest(&own, other, closest);
        if (closest.hit) touches.push_back(*closest.hit);
    }
    return touches;
}

CollisionBody::CollisionBody(std::shared_ptr<CollisionSpace> home, const Shape& shape, const Pose& pose)
    : space(std::move(home)), parts(std::make_unique<Parts>()) {
    std::visit([&](const auto& form) { parts->Build(form); }, shape);
    parts->object.setCollisionShape(parts->shape.get());
    parts->object.setWorldTransform(ToBullet(pose));
    parts->object.setUserPointer(this);
    // Comes last, since adding the object computes its bounds from the shape and the transform.
    space->world->objects.addCollisionObject(&parts->object);
}

CollisionBody::~CollisionBody() {
    // The body shares ownership of `space`, so the world is still there even if the other holders
    // have let go.
    space->world->objects.removeCollisionObject(&parts->object);
}

void CollisionBody::Place(const Pose& pose) {
    parts->object.setWorldTransform(ToBullet(pose));
    // The broad phase keeps its own box for the object; without this, queries would go on looking
    // for it in the old place.
    space->world->objects.updateSingleAabb(&parts->object);
}

}  // namespace engine
