#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct RaycastHit {
    static void Describe(TypeBuilder<RaycastHit>& type);

    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Rays against the enabled colliders, triggers included. A ray does not hit a box, sphere or capsule that
/// it starts in. The direction may have any length; without one, or from an absurd origin, nothing is hit.
class Physics {
public:
    static void Describe(TypeBuilder<Physics>& type);

    /// Every layer but "Ignore Raycast".
    static constexpr int DefaultLayers = ~(1 << 2);

    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                             int layerMask = DefaultLayers);
    /// One hit for each collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                              int layerMask = DefaultLayers);
    /// Writes the nearest hits into records that a script keeps, so that casting leaves it no garbage, and
    /// tells how many.
    static int RaycastNonAlloc(Vec3 origin, Vec3 direction,
                               const std::vector<std::shared_ptr<RaycastHit>>& records,
                               float maxDistance = Infinity, int layerMask = DefaultLayers);
};

}  // namespace engine
