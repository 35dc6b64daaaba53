/*
 * Holds the tiles in a Detour mesh and answers questions about nearest points, routes, steps and
 * edges. When carvings or links change, `Replace` compares the new lists with the stored ones and
 * names the stale tiles, and `Rebuild` makes each of those again. Queries first snap their start
 * to a polygon with `Locate`, and give up or fall back when none is near. An area mask becomes a
 * Detour filter that decides which polygons and links count. Polygon references are used within
 * one query and not kept, since rebuilding a tile makes its old ones invalid.
 */
#include "engine/navigation/WalkableMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <bit>
#include <set>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavTileBuilder.h"
#include "engine/physics/Shape.h"

namespace engine {
namespace {

constexpr float SnapReach = 5;  ///< How far off the mesh the ends of a route or a step may be.
constexpr float MaxSearchTiles = 64;
constexpr int MaxSearchNodes = 8192;
constexpr int MaxRoutePolygons = 1024;
constexpr int MaxRouteCorners = 256;
constexpr int MaxStepPolygons = 32;
constexpr int ReferenceBits = 22;  ///< What Detour leaves of a reference for the tile and the polygon.

// Polygon 0 is Detour's value for none.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 position;
};

// A polygon counts when its flags share a bit with the mask. Flags have 16 bits, so higher bits of
// the mask are dropped.
dtQueryFilter FilterOf(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

void Expect(dtStatus status) {
    if (dtStatusFailed(status)) throw Error("The navigation mesh could not be put together");
}

// An outline of fewer than three points encloses nothing, and `Carve` reads its first point, so an
// empty one must not get there.
bool IsUnusableCarving(const NavCarving& carving) {
    return carving.outline.size() < 3 || !std::ranges::all_of(carving.outline, IsWithinReach) ||
           !IsWithinReach(Vec3(carving.height));
}

// The area is later used as a shift and stored in a byte, so it has to be in range before a tile
// is built.
bool IsUnusableLink(const NavLink& link) {
    return !IsWithinReach(link.start) || !IsWithinReach(link.end) || link.area < 0 ||
           link.area >= NavAreaCount;
}

/// What only one of the two lists holds.
template <class Item>
std::vector<Item> Differences(const std::vector<Item>& before, const std::vector<Item>& after) {
    std::vector<Item> differences;
    // Spares the item by item search when nothing has changed.
    if (before == after) return differences;
    const auto collect = [&](const std::vector<Item>& items, const std::vector<Item>& others) {
        std::ranges::copy_if(items, std::back_inserter(differences), [&](const Item& item) {
            return std::ranges::find(others, item) == others.end();
        });
    };
    // A moved item is in the result twice, at its old and its new place, so both get rebuilt. A
    // mere change of order gives nothing.
    collect(before, after);
    collect(after, before);
    return differences;
}

}  // namespace

struct WalkableMesh::State {
    State(const NavSettings& settings, std::span<const Vec3> corners) : builder(settings, corners) {
        dtNavMeshParams layout{};
        std::copy_n(&builder.Origin().x, 3, layout.orig);
        layout.tileWidth = layout.tileHeight = builder.TileSide();
        // Tile and polygon numbers share the bits of a reference, and Detour wants powers of two.
        // 10 tiles become 16, which takes 4 bits and leaves 18, so 262144 polygons a tile.
        layout.maxTiles = static_cast<int>(std::bit_ceil(static_cast<unsigned>(builder.TileCount())));
        layout.maxPolys = (1 << ReferenceBits) / layout.maxTiles;
        Expect(mesh.init(&layout));
        Expect(query.init(&mesh, MaxSearchNodes));
    }

    /// Gives the tiles that the change makes stale.
    std::set<int> Replace(std::vector<NavCarving> newCarvings, std::vector<NavLink> newLinks) {
        // Unusable entries go before the comparison, so they neither mark tiles nor reach the
        // builder.
        std::erase_if(newCarvings, IsUnusableCarving);
        std::erase_if(newLinks, IsUnusableLink);
        std::set<int> stale;
        const auto mark = [&](std::span<const Vec3> points) {
            std::ranges::copy(builder.TilesNear(points), std::inserter(stale, stale.end()));
        };
        for (const NavCarving& carving : Differences(carvings, newCarvings)) mark(carving.outline);
        for (const NavLink& link : Differences(links, newLinks)) {
            // The start alone matters, as a link is stored in the tile it starts on.
            mark({&link.start, 1});
            WarnIfTooLong(link);
        }
        // Stored before the caller rebuilds, because `Rebuild` reads these lists.
        carvings = std::move(newCarvings);
        links = std::move(newLinks);
        return stale;
    }

    /// Detour joins a link only to the tile that it starts on and to the eight around it.
    void WarnIfTooLong(const NavLink& link) const {
        const auto tileOf = [&](const Vec3& point) {
            return glm::floor((point - builder.Origin()) / builder.TileSide());
        };
        // With tiles of 12.8, ends at 1 and 30 along one axis lie in tiles 0 and 2, which is too
        // far.
        const Vec3 apart = glm::abs(tileOf(link.end) - tileOf(link.start));
        if (std::max(apart.x, apart.z) <= 1) return;
        Log::Warning("A navigation link is longer than a tile ({}) and cannot be used", builder.TileSide());
    }

    // The new data is made before the old tile goes, so a build that throws leaves the old one in
    // place. The old tile must be gone before the new one is added, since Detour takes one for
    // each place and layer.
    void Rebuild(int tile) {
        NavTileData data = builder.Build(tile, carvings, links);
        if (const dtTileRef old = mesh.getTileRefAt(builder.Column(tile), builder.Row(tile), 0)) {
            Expect(mesh.removeTile(old, nullptr, nullptr));
        }
        if (!data.bytes) return;
        Expect(mesh.addTile(data.bytes.get(), data.size, DT_TILE_FREE_DATA, 0, nullptr));
        // Detour owns the bytes once it has accepted the tile. Had it refused, they would still be
        // freed here.
        static_cast<void>(data.bytes.release());
    }

    std::optional<Spot> Locate(const Vec3& point, float reach, const dtQueryFilter& filter) const {
        if (!IsWithinReach(point) || !(reach >= 0)) return std::nullopt;
        // Detour visits every tile position in the box, whether or not it holds a tile.
        const Vec3 halfBox(std::min(reach, builder.TileSide() * MaxSearchTiles));
        Spot spot;
        query.findNearestPoly(&point.x, &halfBox.x, &filter, &spot.polygon, &spot.position.x);
        // The search covers a box, whose corners are further off than `reach`. With a reach of 5,
        // a point 4 away along two axes is in the box but 5.66 away.
        if (spot.polygon == 0 || glm::distance(point, spot.position) > reach) return std::nullopt;
        return spot;
    }

    // Gives the point the height of the detailed ground. If the query fails, the point comes back
    // unchanged.
    Vec3 OnPolygon(dtPolyRef polygon, const Vec3& point) const {
        Vec3 closest = point;
        query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
        return closest;
    }

    // At most `MaxRouteCorners` are given, the start among them; a longer way is cut off there. If
    // Detour finds none, the list is empty.
    std::vector<NavCorner> Corners(const Vec3& start, const Vec3& end,
                                   std::span<const dtPolyRef> polygons) const {
        std::array<float, 3 * MaxRouteCorners> points;
        std::array<unsigned char, MaxRouteCorners> flags;
        int count = 0;
        query.findStraightPath(&start.x, &end.x, polygons.data(), static_cast<int>(polygons.size()),
                               points.data(), flags.data(), nullptr, &count, MaxRouteCorners);
        std::vector<NavCorner> corners;
        for (int corner = 0; corner < count; ++corner) {
            corners.push_back(
                {.position = {points[3 * corner], points[3 * corner + 1], points[3 * corner + 2]},
                 .startsLink = (flags[corner] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0});
        }
        return corners;
    }

    NavTileBuilder builder;
    std::vector<NavCarving> carvings;
    std::vector<NavLink> links;
    dtNavMesh mesh;
    // Keeps a pointer to `mesh`, so it is declared after it and destroyed first. Searches write to
    // its own node pool even from const methods, so they must not run at the same time.
    dtNavMeshQuery query;
};

WalkableMesh::WalkableMesh(const NavSettings& settings, std::span<const Vec3> corners,
                           std::vector<NavCarving> carvings, std::vector<NavLink> links)
    : state(std::make_unique<State>(settings, corners)) {
    // The stale tiles are of no interest here, since all tiles are built next.
    state->Replace(std::move(carvings), std::move(links));
    for (int tile = 0; tile < state->builder.TileCount(); ++tile) state->Rebuild(tile);
}

// Defined here because `State` is incomplete in the header.
WalkableMesh::~WalkableMesh() = default;

// True when tiles were rebuilt. A change that touches no tile of the grid gives false.
bool WalkableMesh::Update(std::vector<NavCarving> carvings, std::vector<NavLink> links) {
    const std::set<int> stale = state->Replace(std::move(carvings), std::move(links));
    for (int tile : stale) state->Rebuild(tile);
    return !stale.empty();
}

std::optional<Vec3> WalkableMesh::Nearest(const Vec3& point, float reach, int areaMask) const {
    const std::optional<Spot> spot = state->Locate(point, reach, FilterOf(areaMask));
    return spot ? std::optional(spot->position) : std::nullopt;
}

NavRoute WalkableMesh::FindRoute(const Vec3& start, const Vec3& goal, int areaMask) const {
    const dtQueryFilter filter = FilterOf(areaMask);
    const std::optional<Spot> from = state->Locate(start, SnapReach, filter);
    const std::optional<Spot> to = state->Locate(goal, SnapReach, filter);
    if (!from || !to) return {};

    std::vector<dtPolyRef> polygons(MaxRoutePolygons);
    int count = 0;
    state->query.findPath(from->polygon, to->polygon, &from->position.x, &to->position.x, &filter,
                          polygons.data(), &count, MaxRoutePolygons);
    if (count == 0) return {};
    polygons.resize(static_cast<size_t>(count));
    // When the goal cannot be reached, Detour gives the way to the polygon it found nearest to it.
    // The route then ends at the point of that polygon closest to the goal.
    const bool connected = polygons.back() == to->polygon;
    const Vec3 end = connected ? to->position : state->OnPolygon(polygons.back(), to->position);
    NavRoute route{.corners = state->Corners(from->position, end, polygons)};
    // A full list of corners may have been cut off, so it does not count as reaching the goal.
    route.reachesGoal = connected && route.corners.size() < MaxRouteCorners;
    return route;
}

// With the goal equal to the start it just snaps the point to the ground, as agents do after a
// step.
std::optional<Vec3> WalkableMesh::Slide(const Vec3& start, const Vec3& goal, int areaMask) const {
    const dtQueryFilter filter = FilterOf(areaMask);
    const std::optional<Spot> from = state->Locate(start, SnapReach, filter);
    if (!from || !IsWithinReach(goal)) return std::nullopt;
    Vec3 end = from->position;
    std::array<dtPolyRef, MaxStepPolygons> crossed{};
    int count = 0;
    state->query.moveAlongSurface(from->polygon, &from->position.x, &goal.x, &filter, &end.x, crossed.data(),
                                  &count, MaxStepPolygons);
    // Detour stops the move at the edges but does not set the height, so the last polygon crossed
    // supplies it.
    return count > 0 ? state->OnPolygon(crossed[count - 1], end) : from->position;
}

// Nothing means that the line is free. A start that is off the mesh, or a goal out of range,
// counts as blocked at once and gives the start back.
std::optional<Vec3> WalkableMesh::FindEdge(const Vec3& start, const Vec3& goal, int areaMask) const {
    const dtQueryFilter filter = FilterOf(areaMask);
    const std::optional<Spot> from = state->Locate(start, SnapReach, filter);
    if (!from || !IsWithinReach(goal)) return start;
    dtRaycastHit hit{};
    state->query.raycast(from->polygon, &from->position.x, &goal.x, &filter, 0, &hit);
    // `t` is the part of the line that is free, and is huge when no edge is hit. From 0 to 10 with
    // `t` at 0.3, the edge is at 3. Its height is taken from the straight line, not from the
    // ground.
    if (hit.t >= 1) return std::nullopt;
    return glm::mix(from->position, goal, hit.t);
}

}  // namespace engine
