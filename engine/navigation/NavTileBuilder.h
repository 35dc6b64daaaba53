#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/NavGeometry.h"

namespace engine {

/// One tile in Detour's format, in memory from Detour's allocator. Empty where nothing can be walked on.
struct NavTileData {
    struct Free {
        void operator()(unsigned char* bytes) const;
    };

    std::unique_ptr<unsigned char, Free> bytes;
    int size = 0;
};

/// Cuts the ground into square tiles and works out with Recast where an agent can stand on each.
class NavTileBuilder {
public:
    /// `corners` holds three points for each triangle. Throws when the settings are unusable, or when the
    /// ground is too large for them.
    NavTileBuilder(const NavSettings& settings, std::span<const Vec3> corners);

    int TileCount() const { return static_cast<int>(tileCorners.size()); }
    int Column(int tile) const { return tile % columns; }
    int Row(int tile) const { return tile / columns; }
    const Vec3& Origin() const { return low; }
    float TileSide() const;

    /// The tiles whose walkable area depends on what lies in the hull of `points`.
    std::vector<int> TilesNear(std::span<const Vec3> points) const;

    NavTileData Build(int tile, std::span<const NavCarving> carvings, std::span<const NavLink> links) const;

private:
    int BorderCells() const;

    NavSettings settings;
    Vec3 low;
    Vec3 high;
    int columns = 0;
    int rows = 0;
    std::vector<std::vector<Vec3>> tileCorners;
};

}  // namespace engine
