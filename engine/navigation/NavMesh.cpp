/*
 * Offers navigation queries as static functions, answered by whichever surface mesh is current at
 * the time of the call. That pointer is fetched anew for each query and may be null, which gives a
 * plain result instead of an error.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void NavMesh::Describe(TypeBuilder<NavMesh>& type) {
    type.Constant("AllAreas", AllNavAreas)
        .StaticMethod("NearestPoint", &NearestPoint, {AllNavAreas})
        .StaticMethod("FindPath", &FindPath, {AllNavAreas})
        .StaticMethod("Raycast", &Raycast, {AllNavAreas});
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float reach, int areaMask) {
    const WalkableMesh* mesh = NavMeshSurface::CurrentMesh();
    return mesh ? mesh->Nearest(point, reach, areaMask) : std::nullopt;
}

std::pair<std::vector<Vec3>, bool> NavMesh::FindPath(Vec3 start, Vec3 goal, int areaMask) {
    const WalkableMesh* mesh = NavMeshSurface::CurrentMesh();
    const NavRoute route = mesh ? mesh->FindRoute(start, goal, areaMask) : NavRoute();
    std::vector<Vec3> corners;
    // Only the positions are returned, so startsLink is lost: a jump looks like an ordinary
    // stretch of the path.
    for (const NavCorner& corner : route.corners) corners.push_back(corner.position);
    return {corners, route.reachesGoal};
}

std::optional<Vec3> NavMesh::Raycast(Vec3 start, Vec3 goal, int areaMask) {
    const WalkableMesh* mesh = NavMeshSurface::CurrentMesh();
    // Without a mesh the way counts as blocked at its very start.
    return mesh ? mesh->FindEdge(start, goal, areaMask) : start;
}

}  // namespace engine
