#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/NavGeometry.h"

namespace engine {

/// Where an agent can walk on some ground, and the ways across it. Needs no scene. A point that is not a
/// number, or is absurdly far out, is simply not on the mesh.
class WalkableMesh {
public:
    /// `corners` holds three points for each triangle. Throws when no mesh can be made with these settings.
    WalkableMesh(const NavSettings& settings, std::span<const Vec3> corners,
                 std::vector<NavCarving> carvings = {}, std::vector<NavLink> links = {});
    ~WalkableMesh();

    /// Replaces the carvings and the links, and rebuilds only the tiles that differ. Tells whether any did.
    bool Update(std::vector<NavCarving> carvings, std::vector<NavLink> links);

    /// The nearest point of the mesh, when it is at most `reach` away.
    std::optional<Vec3> Nearest(const Vec3& point, float reach, int areaMask = AllNavAreas) const;

    NavRoute FindRoute(const Vec3& start, const Vec3& goal, int areaMask = AllNavAreas) const;

    /// Where a short step from `start` toward `goal` ends when it slides along the edges of the mesh.
    std::optional<Vec3> Slide(const Vec3& start, const Vec3& goal, int areaMask = AllNavAreas) const;

    /// Where the straight line from `start` to `goal` leaves the mesh, if it does.
    std::optional<Vec3> FindEdge(const Vec3& start, const Vec3& goal, int areaMask = AllNavAreas) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
