#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Areas are numbered from 0 to 15. The ground is area 0, and a link has the area that it is given.
inline constexpr int NavAreaCount = 16;
inline constexpr int AllNavAreas = ~0;

/// The agent that a navigation mesh is made for, and how finely it is made. Lengths are world units.
struct NavSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.4f;
    float slopeLimit = 45;  ///< Degrees.
    float cellSize = 0.25f;
    /// The side of a tile in cells. A change rebuilds whole tiles, and a link reaches at least one tile far.
    int tileCells = 128;
};

/// An upright prism that is cut out of the mesh.
struct NavCarving {
    std::vector<Vec3> outline;  ///< Its foot, convex.
    float height = 0;

    bool operator==(const NavCarving&) const = default;
};

/// A short cut between two points of the mesh, such as a jump.
struct NavLink {
    Vec3 start;
    Vec3 end;
    bool isTwoWay = false;
    int area = 0;

    bool operator==(const NavLink&) const = default;
};

struct NavCorner {
    Vec3 position;
    bool startsLink = false;  ///< The way to the next corner leaves the mesh.
};

struct NavRoute {
    std::vector<NavCorner> corners;  ///< From the start to the end; empty when either is far from the mesh.
    bool reachesGoal = false;        ///< Otherwise it ends as near to the goal as it can.
};

}  // namespace engine
