#pragma once

namespace engine {

/// Counts the rare moments at which a font or a sprite changes under the graphics that use it: an atlas of
/// glyphs is rearranged, or a sprite's atlas arrives. Every mesh built before such a moment is built again.
class AssetRevision {
public:
    static int Current() { return revision; }
    static void Advance() { ++revision; }

private:
    static inline int revision = 0;
};

}  // namespace engine
