#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct BoxShape {
    Vec3 halfSize;
};

/// Upright: two half spheres whose centres lie `halfSpan` above and below the origin. A sphere has no span.
struct CapsuleShape {
    float radius = 0;
    float halfSpan = 0;
};

/// A hollow surface. Every three indices name a triangle, and every index names a vertex.
struct MeshShape {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
};

/// The form of a collider around its own origin, in world units.
using Shape = std::variant<BoxShape, CapsuleShape, MeshShape>;

struct Pose {
    Vec3 position;
    Quat rotation;

    bool operator==(const Pose&) const = default;
};

/// Nothing collides further from the origin than this, and no shape or ray is longer.
inline constexpr float PhysicsReach = 1e6f;

/// False for a point that is too far out, or not a number.
bool IsWithinReach(const Vec3& point);

/// Whether the shape has a size that collisions can be worked out for.
bool IsUsable(const Shape& shape);

/// Appends three world corners for each triangle of the surface. A capsule is given as the prism around it.
void AppendTriangles(const Shape& shape, const Pose& pose, std::vector<Vec3>& corners);

}  // namespace engine
