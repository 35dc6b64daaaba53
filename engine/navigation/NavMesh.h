#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/navigation/NavGeometry.h"
#include "engine/reflect/Object.h"

namespace engine {

/// Questions to the scene's navigation mesh (see `NavMeshSurface`). Without one, nothing is on it.
class NavMesh {
public:
    static void Describe(TypeBuilder<NavMesh>& type);

    /// The nearest point of the mesh, when it is at most `reach` away.
    static std::optional<Vec3> NearestPoint(Vec3 point, float reach, int areaMask = AllNavAreas);
    /// The corners of the shortest way, and whether it gets to the goal or only as near as it can.
    static std::pair<std::vector<Vec3>, bool> FindPath(Vec3 start, Vec3 goal, int areaMask = AllNavAreas);
    /// Where the straight line to `goal` leaves the mesh, if it does.
    static std::optional<Vec3> Raycast(Vec3 start, Vec3 goal, int areaMask = AllNavAreas);
};

}  // namespace engine
