#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/reflect/Object.h"

namespace engine {

/// The six planes around what a view sees, with their normals pointing inwards.
struct Frustum {
    static void Describe(TypeBuilder<Frustum>& type);

    static Frustum Of(const Mat4& viewProjection);

    /// False only when the box lies wholly outside one of the planes.
    bool Intersects(const Bounds& box) const;

    std::array<Plane, 6> planes;  ///< Left, right, bottom, top, near, far.
};

}  // namespace engine
