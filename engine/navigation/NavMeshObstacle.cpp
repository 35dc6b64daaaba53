/*
 * Hands the mesh a carving made of the box's bottom face, as four corners in world space, and its
 * height, computed afresh at each gathering.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {

void NavMeshObstacle::Describe(TypeBuilder<NavMeshObstacle>& type) {
    type.Field("carving", &NavMeshObstacle::carving, Stored | Scripted)
        .Field("center", &NavMeshObstacle::center, Stored | Scripted)
        .Field("size", &NavMeshObstacle::size, Stored | Scripted);
}

void NavMeshObstacle::AddTo(NavFeatures& features) const {
    if (!carving) return;
    const Transform& transform = GetTransform();
    const Vec3 middle = transform.PointToWorld(center);
    // A mirrored object has a negative scale, so the size is made positive. Size (2, 1, 4) at
    // scale (1, 2, 1) gives half sizes (1, 1, 2) and a height of 2.
    const Vec3 half = glm::abs(size * transform.WorldScale()) / 2.0f;
    const Quat yaw = AngleAxis(transform.EulerAngles().y, Axis::Up);
    NavCarving& box = features.carvings.emplace_back();
    box.height = 2 * half.y;
    for (const Vec3& corner : {Vec3(-1, -1, -1), Vec3(1, -1, -1), Vec3(1, -1, 1), Vec3(-1, -1, 1)}) {
        box.outline.push_back(middle + yaw * (corner * half));
    }
}

}  // namespace engine
