/*
 * Takes the six clip planes out of a view-projection matrix and tests world boxes against them.
 */
#include "engine/pipeline/Frustum.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

Plane PlaneOf(const Vec4& equation) {
    // Unit length makes distances comparable with a box's reach; a zero normal yields a plane that
    // rejects nothing.
    const float length = glm::length(Vec3(equation));
    return length > 0 ? Plane{Vec3(equation) / length, equation.w / length} : Plane{Vec3(0), 0};
}

}  // namespace

void Frustum::Describe(TypeBuilder<Frustum>& type) {
    type.StaticMethod("Of", &Frustum::Of).Method("Intersects", &Frustum::Intersects);
}

Frustum Frustum::Of(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int axis = 0; axis < 3; ++axis) {
        // Inside, -w <= x <= w, so row 3 plus or minus an axis row is not negative.
        frustum.planes[2 * axis] = PlaneOf(rows[3] + rows[axis]);
        frustum.planes[2 * axis + 1] = PlaneOf(rows[3] - rows[axis]);
    }
    return frustum;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Plane& plane : planes) {
        // With normal (1,0,0) and extents (1,2,3) the reach is 1, so a center at -1.5 is outside.
        const float reach = glm::dot(box.extents, glm::abs(plane.normal));
        if (plane.SignedDistanceTo(box.center) + reach < 0) return false;
    }
    return true;
}

}  // namespace engine
