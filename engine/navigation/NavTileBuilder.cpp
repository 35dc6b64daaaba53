/*
 * Turns triangles into tiles of walkable polygons in Detour's format. The `NavTileBuilder`
 * constructor checks the settings, lays a grid over the ground and sorts the triangles into its
 * tiles. `Build` then runs a `TileJob` for one tile: the triangles become voxels, carvings are cut
 * out, the rest is shrunk by the agent's radius and made into polygons, and these are encoded
 * together with the links. The stages must run in this order, as each works on what the one before
 * left in the job. A tile is built with a border around it, so that walls just outside count.
 */
#include "engine/navigation/NavTileBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"

namespace engine {
namespace {

static_assert(sizeof(Vec3) == 3 * sizeof(float), "Recast reads lists of points as lists of floats");

// Heights are measured in steps of this size, whatever the cell size is.
constexpr float CellHeight = 0.1f;
constexpr int MaxTiles = 4096;
// Comes on top of the agent's radius, so that the cells at the tile's own edge still have correct
// neighbours after erosion.
constexpr int ExtraBorderCells = 3;
constexpr float MaxEdgeError = 1.3f;  ///< Cells.
constexpr int MaxEdgeCells = 48;
// Separate patches of floor smaller than this are dropped.
constexpr int SmallestRegionCells = 16;
// Regions smaller than this are joined to a neighbour where possible.
constexpr int MergedRegionCells = 400;
constexpr float HeightSampleCells = 6;

// Recast's objects must go back through its own free functions, so the deleter is a function given
// along with the pointer.
template <class Part>
using Owned = std::unique_ptr<Part, void (*)(Part*)>;

const float* Floats(std::span<const Vec3> points) {
    return reinterpret_cast<const float*>(points.data());
}

// Rounds up, so a radius of 0.5 with cells of 0.2 is 2.5 cells and counts as 3.
int CellsUp(float length, float cellSize) {
    return CeilToInt(length / cellSize);
}

void Expect(bool succeeded) {
    if (!succeeded) throw Error("A navigation tile could not be built");
}

void CheckRange(const char* name, float value, float least, float most) {
    // Written so that NaN, which fails both comparisons, is refused too.
    if (value >= least && value <= most) return;
    throw Error("The navigation setting {} must be from {} to {}, not {}", name, least, most, value);
}

// The cell size and the agent's height are checked before the limits that are derived from them.
// Cells of 0.25 allow a radius of up to 8.
void Check(const NavSettings& settings) {
    CheckRange("cellSize", settings.cellSize, 0.05f, 10);
    CheckRange("agentRadius", settings.agentRadius, 0, 32 * settings.cellSize);
    CheckRange("agentHeight", settings.agentHeight, 0.3f, 20);
    CheckRange("stepHeight", settings.stepHeight, 0, settings.agentHeight);
    CheckRange("slopeLimit", settings.slopeLimit, 0, 89);
    CheckRange("tileCells", static_cast<float>(settings.tileCells), 16, 512);
}

/// The links in the parallel lists that Detour reads. It keeps those that start on the tile.
struct LinkLists {
    // A link of area 3 gets the flag 8, the bit that an area mask is tested against. `reach` is
    // how far from its ends Detour looks for a polygon to join.
    LinkLists(std::span<const NavLink> links, float reach) : radii(links.size(), reach) {
        for (const NavLink& link : links) {
            ends.insert(ends.end(), {link.start, link.end});
            flags.push_back(static_cast<unsigned short>(1 << link.area));
            areas.push_back(static_cast<unsigned char>(link.area));
            directions.push_back(link.isTwoWay ? DT_OFFMESH_CON_BIDIR : 0);
        }
    }

    // Hands over pointers into these lists, so they must outlive the encoding of the tile.
    void AddTo(dtNavMeshCreateParams& tile) const {
        tile.offMeshConVerts = Floats(ends);
        tile.offMeshConRad = radii.data();
        tile.offMeshConFlags = flags.data();
        tile.offMeshConAreas = areas.data();
        tile.offMeshConDir = directions.data();
        tile.offMeshConCount = static_cast<int>(radii.size());
    }

    std::vector<Vec3> ends;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;
};

/// Recast's stages for one tile.
class TileJob {
public:
    TileJob(const NavSettings& settings, int border) : settings(settings), border(border) {}

    void Voxelise(std::span<const Vec3> corners, const Vec3& low, const Vec3& high) {
        const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        // A tile of 64 cells with a border of 6 becomes a field of 76 by 76.
        const int side = settings.tileCells + 2 * border;
        Expect(rcCreateHeightfield(&context, *solid, side, side, &low.x, &high.x, settings.cellSize,
                                   CellHeight));

        const int headroom = CellsUp(settings.agentHeight, CellHeight);
        const int climb = CellsUp(settings.stepHeight, CellHeight);
        const std::vector<unsigned char> areas = AreasBySlope(corners);
        Expect(rcRasterizeTriangles(&context, Floats(corners), areas.data(), static_cast<int>(areas.size()),
                                    *solid, climb));
        // The first filter makes low bumps walkable that an agent can step over. The other two
        // then take away ledges and places without headroom, from what the first one added as
        // well.
        rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
        rcFilterLedgeSpans(&context, headroom, climb, *solid);
        rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
        Expect(rcBuildCompactHeightfield(&context, headroom, climb, *solid, *floor));
    }

    // Must come before `MakePolygons`, whose erosion then keeps agents their radius away from the
    // hole as well. The outline must not be empty.
    void Carve(const NavCarving& carving) {
        const float foot = carving.outline.front().y;
        // What hangs lower than the agent is tall is in its way too.
        rcMarkConvexPolyArea(&context, Floats(carving.outline), static_cast<int>(carving.outline.size()),
                             foot - settings.agentHeight, foot + carving.height, RC_NULL_AREA, *floor);
    }

    // Erosion comes first, so that an agent's centre can go anywhere on the finished polygons
    // without its body entering a wall. The regions leave out the border, whose cells belong to
    // the neighbouring tiles.
    void MakePolygons() {
        Expect(rcErodeWalkableArea(&context, CellsUp(settings.agentRadius, settings.cellSize), *floor));
        Expect(rcBuildDistanceField(&context, *floor));
        Expect(rcBuildRegions(&context, *floor, border, SmallestRegionCells, MergedRegionCells));
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        Expect(rcBuildContours(&context, *floor, MaxEdgeError, MaxEdgeCells, *contours));
        Expect(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
        Expect(rcBuildPolyMeshDetail(&context, *polygons, *floor, HeightSampleCells * settings.cellSize,
                                     CellHeight, *heights));
    }

    NavTileData Encode(int column, int row, std::span<const NavLink> links) {
        if (polygons->npolys == 0) return {};
        // Ground is area 0 with flag 1, the same scheme as for links, so a mask needs its lowest
        // bit to walk on it. With flags of zero, a query filter would refuse the polygons.
        std::fill_n(polygons->areas, polygons->npolys, 0);
        std::fill_n(polygons->flags, polygons->npolys, 1);
        dtNavMeshCreateParams tile = Describe();
        tile.tileX = column;
        tile.tileY = row;
        // The mesh ends about a radius short of walls and ledges, so a link placed right at an
        // edge needs this reach. Radius 0.5 and cells of 0.2 give 0.9.
        const LinkLists linkLists(links, settings.agentRadius + 2 * settings.cellSize);
        linkLists.AddTo(tile);

        unsigned char* bytes = nullptr;
        NavTileData data;
        Expect(dtCreateNavMeshData(&tile, &bytes, &data.size));
        data.bytes.reset(bytes);
        return data;
    }

private:
    /// Either winding is ground, since a mirrored object turns its triangles over.
    std::vector<unsigned char> AreasBySlope(std::span<const Vec3> corners) const {
        // Comparing with the length of the normal saves dividing by it, which would fail for a
        // triangle without area. A limit of 45 degrees asks for a rise of at least 0.707 of the
        // length.
        const float leastRise = std::cos(glm::radians(settings.slopeLimit));
        std::vector<unsigned char> areas;
        for (size_t first = 0; first + 2 < corners.size(); first += 3) {
            const Vec3 normal =
                glm::cross(corners[first + 1] - corners[first], corners[first + 2] - corners[first]);
            areas.push_back(std::abs(normal.y) >= leastRise * glm::length(normal) ? RC_WALKABLE_AREA
                                                                                  : RC_NULL_AREA);
        }
        return areas;
    }

    dtNavMeshCreateParams Describe() const {
        dtNavMeshCreateParams tile{};
        tile.verts = polygons->verts;
        tile.vertCount = polygons->nverts;
        tile.polys = polygons->polys;
        tile.polyAreas = polygons->areas;
        tile.polyFlags = polygons->flags;
        tile.polyCount = polygons->npolys;
        tile.nvp = polygons->nvp;
        tile.detailMeshes = heights->meshes;
        tile.detailVerts = heights->verts;
        tile.detailVertsCount = heights->nverts;
        tile.detailTris = heights->tris;
        tile.detailTriCount = heights->ntris;
        tile.walkableHeight = settings.agentHeight;
        tile.walkableRadius = settings.agentRadius;
        // Detour joins the edges of neighbouring tiles when their heights differ by no more than
        // this. Two voxel heights are added for rounding, so a step of 0.4 becomes 0.6.
        tile.walkableClimb = settings.stepHeight + 2 * CellHeight;
        tile.cs = settings.cellSize;
        tile.ch = CellHeight;
        tile.buildBvTree = true;
        rcVcopy(tile.bmin, polygons->bmin);
        rcVcopy(tile.bmax, polygons->bmax);
        return tile;
    }

    // A reference, so the settings must outlive the job.
    const NavSettings& settings;
    int border;
    // False turns off Recast's logging and timing.
    rcContext context{false};
    Owned<rcCompactHeightfield> floor{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

// Needs at least one point.
std::pair<Vec3, Vec3> Extremes(std::span<const Vec3> points) {
    Vec3 least = points.front();
    Vec3 most = least;
    for (const Vec3& point : points) {
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    return {least, most};
}

}  // namespace

void NavTileData::Free::operator()(unsigned char* bytes) const {
    dtFree(bytes);
}

NavTileBuilder::NavTileBuilder(const NavSettings& wanted, std::span<const Vec3> corners) : settings(wanted) {
    Check(settings);
    if (corners.empty()) throw Error("There is no ground to build a navigation mesh from");
    std::tie(low, high) = Extremes(corners);
    // Recast drops what lies exactly on its limits.
    low.y -= CellHeight;
    // Leaves headroom for an agent on the highest ground.
    high.y += settings.agentHeight;
    // Ground 30 wide with tiles of 12.8 gives 2.34, so 3 columns. Adding one after rounding down
    // also keeps a far edge that falls exactly on a tile's border inside the grid.
    const Vec3 tiles = glm::floor((high - low) / TileSide()) + 1.0f;
    // The first test is negated so that NaN is refused, and it runs before the conversion to
    // integers, which could not hold huge values. The second keeps heights within what a Recast
    // span can store.
    if (!(tiles.x * tiles.z <= MaxTiles) || high.y - low.y > RC_SPAN_MAX_HEIGHT * CellHeight) {
        throw Error("The ground is too large for a navigation mesh with cells of {}", settings.cellSize);
    }
    columns = static_cast<int>(tiles.x);
    rows = static_cast<int>(tiles.z);
    tileCorners.resize(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    // A triangle is copied to all tiles it may affect, so neighbours share those near their common
    // edge and `Build` needs no other tile's list.
    for (size_t first = 0; first + 2 < corners.size(); first += 3) {
        const std::span<const Vec3> triangle = corners.subspan(first, 3);
        for (int tile : TilesNear(triangle)) {
            tileCorners[tile].insert(tileCorners[tile].end(), triangle.begin(), triangle.end());
        }
    }
}

float NavTileBuilder::TileSide() const {
    return static_cast<float>(settings.tileCells) * settings.cellSize;
}

int NavTileBuilder::BorderCells() const {
    return CellsUp(settings.agentRadius, settings.cellSize) + ExtraBorderCells;
}

// With tiles of 10 from 0 and a border of 1, a point at 9.5 covers 8.5 to 10.5 and so gives tiles
// 0 and 1. Height plays no part, and points far outside the grid give none.
std::vector<int> NavTileBuilder::TilesNear(std::span<const Vec3> points) const {
    const auto [least, most] = Extremes(points);
    const float border = static_cast<float>(BorderCells()) * settings.cellSize;
    const Vec3 first = glm::floor((least - border - low) / TileSide());
    const Vec3 last = glm::floor((most + border - low) / TileSide());
    std::vector<int> tiles;
    for (int row = std::max(ToInt(first.z), 0); row <= std::min(ToInt(last.z), rows - 1); ++row) {
        for (int column = std::max(ToInt(first.x), 0); column <= std::min(ToInt(last.x), columns - 1);
             ++column) {
            // `Column` and `Row` undo this numbering, so the three must change together.
            tiles.push_back(row * columns + column);
        }
    }
    return tiles;
}

NavTileData NavTileBuilder::Build(int tile, std::span<const NavCarving> carvings,
                                  std::span<const NavLink> links) const {
    if (tileCorners[tile].empty()) return {};
    const float border = static_cast<float>(BorderCells()) * settings.cellSize;
    const Vec3 corner = low + Vec3(Column(tile), 0, Row(tile)) * TileSide();
    // All tiles use the bottom and top of the whole ground, so their voxel heights line up at the
    // seams.
    const Vec3 tileLow(corner.x - border, low.y, corner.z - border);
    const Vec3 tileHigh(corner.x + TileSide() + border, high.y, corner.z + TileSide() + border);

    TileJob job(settings, BorderCells());
    job.Voxelise(tileCorners[tile], tileLow, tileHigh);
    for (const NavCarving& carving : carvings) job.Carve(carving);
    job.MakePolygons();
    return job.Encode(Column(tile), Row(tile), links);
}

}  // namespace engine
