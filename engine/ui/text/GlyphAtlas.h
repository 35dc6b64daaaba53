#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/geometry/ShelfPacker.h"
#include "engine/ui/text/FontFace.h"

namespace engine {

/// Where a glyph lies on the page, and how it sits on the baseline. All in pixels, with a clear rim included.
struct AtlasGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

/// One page with every glyph of a face that has been shown so far. It doubles when it is full.
class GlyphAtlas {
public:
    static constexpr int FirstSide = 512;
    static constexpr int DefaultLargestSide = 2048;

    explicit GlyphAtlas(FontFace& face, int largestSide = DefaultLargestSide);

    FontFace& Face() const { return face; }

    /// Draws the glyph onto the page at its first use. When the largest page is full, the result is empty.
    AtlasGlyph Glyph(const GlyphKey& key);

    /// Whether a glyph was refused for lack of room since the last call. `Clear` makes room.
    bool TakeOverflow() { return std::exchange(overflowed, false); }
    void Clear();

    int Side() const { return packer.Side(); }
    /// A byte per pixel, bottom row first.
    std::span<const uint8_t> Pixels() const { return pixels; }
    /// Changes when texture coordinates handed out earlier no longer hold.
    int Generation() const { return generation; }
    /// The first row that changed since the last call and the one after the last; equal when none did.
    std::pair<int, int> TakeChangedRows() { return std::exchange(changedRows, {}); }

private:
    struct KeyHash {
        size_t operator()(const GlyphKey& key) const;
    };

    AtlasGlyph Store(const GlyphBitmap& bitmap);
    void Grow();
    void MarkRowsChanged(int first, int end);

    FontFace& face;
    int largestSide;
    ShelfPacker packer{FirstSide};
    std::vector<uint8_t> pixels;
    std::unordered_map<GlyphKey, AtlasGlyph, KeyHash> glyphs;
    int generation = 0;
    std::pair<int, int> changedRows;
    bool overflowed = false;
};

}  // namespace engine
