#pragma once

#include <span>
#include <vector>

#include "client/ui/emoji/EmojiMarkup.h"
#include "engine/ui/geometry/UiMesh.h"

/// Turns the glyphs of a placeholder text into the quads of a chat label.
namespace lumora {

/// What a text generator has laid out.
struct LaidOutGlyphs {
    /// In pixels, four for each glyph: top left, top right, bottom right, bottom left.
    std::span<const engine::UiVertex> vertices;
    std::span<const int> lines;  ///< The line of each glyph.
    float pixelsPerUnit = 1;
    engine::Vec2 roundingOffset;  ///< In units; moves the emoji squares onto whole pixels.
};

/// Fills the empty mesh with a quad for each glyph, but one square for each emoji's placeholder, and closes
/// the gaps that this leaves. All squares have the side of the first, and their atlas cell in `uv1`. Returns
/// the line of each quad.
std::vector<int> AddGlyphsAndEmojis(engine::UiMesh& mesh, const LaidOutGlyphs& glyphs,
                                    const EmojisByGlyph& emojis);

/// Gives a span its boxes and its colour, from that mesh and those lines. What lies past them has no box.
void MeasureSpan(HrefInfo& span, const engine::UiMesh& mesh, std::span<const int> quadLines);

/// Stretches the glyph of a dash along the bottom edge of the box.
void AddUnderlineQuad(engine::UiMesh& mesh, std::span<const engine::UiVertex, 4> dash,
                      const engine::Rect& box, const engine::Color& color, int fontSize);

}  // namespace lumora
