/*
 * Answers ray queries from scripts and engine code by casting through the shared collision space.
 * `RaycastAll` does the work: it checks and normalizes the input, filters by layer and turns body
 * hits into collider hits. The other two casts take their results from it, relying on its
 * nearest-first order.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Error.h"
#include "engine/physics/CollisionSpace.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void RaycastHit::Describe(TypeBuilder<RaycastHit>& type) {
    type.Constructor<>()
        .Field("collider", &RaycastHit::collider, Scripted)
        .Field("point", &RaycastHit::point, Scripted)
        .Field("normal", &RaycastHit::normal, Scripted)
        .Field("distance", &RaycastHit::distance, Scripted);
}

void Physics::Describe(TypeBuilder<Physics>& type) {
    // These stand for the last two parameters, in order. The reach replaces the infinity of the
    // C++ default; both give the same length after clamping.
    const std::initializer_list<Value> defaults = {static_cast<double>(PhysicsReach), DefaultLayers};
    type.Constant("DefaultLayers", DefaultLayers)
        .StaticMethod("Raycast", &Raycast, defaults)
        .StaticMethod("RaycastAll", &RaycastAll, defaults)
        .StaticMethod("RaycastNonAlloc", &RaycastNonAlloc, defaults);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
    const std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
    const Vec3 heading = Normalized(direction);
    // Covers a direction without length whether normalizing it yields zero or something not
    // finite.
    if (!IsWithinReach(origin) || !IsFinite(heading) || heading == Vec3()) return {};
    const auto isInMask = [layerMask](const CollisionBody& body) {
        // The layer is read through `owner`, so a body must have its owner set before a ray can
        // meet it.
        return Layers::InMask(body.owner->Owner().Layer(), layerMask);
    };
    // Infinity becomes 1e6, and a negative distance becomes 0.
    const float length = Clamp(maxDistance, 0, PhysicsReach);
    std::vector<RaycastHit> hits;
    for (const BodyHit& hit : Collider::Space().CastRay(origin, heading, length, isInMask)) {
        hits.push_back({hit.body->owner, hit.point, hit.normal, hit.distance});
    }
    return hits;
}

int Physics::RaycastNonAlloc(Vec3 origin, Vec3 direction,
                             const std::vector<std::shared_ptr<RaycastHit>>& records, float maxDistance,
                             int layerMask) {
    // Checked before anything is written, so a failing call leaves the records as they were.
    if (std::ranges::count(records, std::shared_ptr<RaycastHit>()) > 0)
        throw Error("A hit record is missing");
    const std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask);
    // With 5 hits and 3 records the three nearest are written and 3 is returned. With 2 hits the
    // third record keeps its old content, so callers must heed the count.
    const size_t count = std::min(hits.size(), records.size());
    for (size_t index = 0; index < count; ++index) *records[index] = hits[index];
    return static_cast<int>(count);
}

}  // namespace engine
