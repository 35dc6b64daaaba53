/*
 * Packs glyph pictures into one square image of bytes that fills on demand and doubles its side
 * when room runs out, up to a limit. Glyph answers from its map or else draws through the face and
 * passes the picture to Store, which finds a spot and copies it in. A texture that mirrors the
 * image follows two signals: the range of changed rows, and the generation, which rises on growth
 * and clearing because texture coordinates worked out earlier are then wrong.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

/// Clear pixels around each glyph, so that filtering neither cuts its edge nor picks up a neighbour.
constexpr int Rim = 1;

size_t Area(int side) {
    return static_cast<size_t>(side) * static_cast<size_t>(side);
}

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
    const size_t style = static_cast<size_t>(key.pixelSize) * 4 + key.bold * 2 + key.distanceField;
    // A Unicode code point fits in 21 bits, so the style above it does not overlap. Bold at size
    // 20 gives the style 20 * 4 + 2 = 82.
    return style << 21 | key.character;
}

GlyphAtlas::GlyphAtlas(FontFace& face, int largestSide)
    : face(face), largestSide(largestSide), pixels(Area(FirstSide)) {}

AtlasGlyph GlyphAtlas::Glyph(const GlyphKey& key) {
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    // Empty results are remembered as well, so a glyph that found no room is not tried again until
    // Clear empties the map.
    return glyphs[key] = Store(face.Draw(key));
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    const int width = bitmap.width + 2 * Rim;
    const int height = bitmap.height + 2 * Rim;
    auto spot = packer.Place(width, height);
    while (!spot && Side() < largestSide) {
        Grow();
        spot = packer.Place(width, height);
    }
    if (!spot) {
        overflowed = true;
        return {};
    }
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.pixels.begin() + row * bitmap.width, bitmap.width,
                    pixels.begin() + (spot->y + Rim + row) * Side() + spot->x + Rim);
    }
    MarkRowsChanged(spot->y, spot->y + height);
    // The rectangle includes the rim, so its offsets move outward to keep the glyph in place: left
    // 2 and top 12 become 1 and 13.
    return {spot->x, spot->y, width, height, bitmap.left - Rim, bitmap.top + Rim};
}

void GlyphAtlas::Grow() {
    const int oldSide = Side();
    packer.Enlarge(2 * oldSide);
    std::vector<uint8_t> larger(Area(Side()));
    for (int row = 0; row < oldSide; ++row) {
        // Each row moves to the wider stride but keeps its x and y, so glyphs already stored stay
        // valid in pixels.
        std::copy_n(pixels.begin() + row * oldSide, oldSide, larger.begin() + row * Side());
    }
    pixels = std::move(larger);
    ++generation;
    MarkRowsChanged(0, Side());
}

void GlyphAtlas::MarkRowsChanged(int first, int end) {
    // Equal ends mean that nothing has changed yet. An empty pair of 0 and 0 must stay out of the
    // minimum, or a first change to rows 40 to 60 would be recorded as 0 to 60.
    const bool isFirstChange = changedRows.first == changedRows.second;
    changedRows = {isFirstChange ? first : std::min(first, changedRows.first),
                   std::max(end, changedRows.second)};
}

void GlyphAtlas::Clear() {
    packer = ShelfPacker(Side());
    std::ranges::fill(pixels, uint8_t{0});
    glyphs.clear();
    overflowed = false;
    // The count goes on rising instead of restarting, so a reader that compares it with the last
    // value it saw notices the clearing.
    ++generation;
    MarkRowsChanged(0, Side());
}

}  // namespace engine
