/*
 * Walks once over the laid-out glyphs and writes a quad for each, or one square for a whole emoji
 * placeholder, while a running shift closes the gaps on the current line. The walk works in pixels
 * and turns to units as a quad is written. It also notes the line of each quad, from which the
 * spans are then measured in the mesh, one box for each line. Underlines follow these boxes, so
 * they can only be added after the measuring.
 */
#include "client/ui/emoji/EmojiLayout.h"

#include <array>

namespace lumora {

using namespace engine;

namespace {

using Quad = std::array<UiVertex, 4>;

// The order has to be that of the generator's vertices, as At() adds the corner to four times the
// glyph.
enum Corner { TopLeft, TopRight, BottomRight, BottomLeft, CornerCount };

/// The share of a cell's side that is left out at each edge, so that filtering takes nothing of a neighbour.
constexpr float CellInset = 0.0625f;
constexpr float UnderlineHalfHeightPerFontSize = 0.1f;

/// One walk over the glyphs, with the shifts to the left that the dropped placeholder glyphs call for.
class QuadWriter {
public:
    QuadWriter(UiMesh& mesh, const LaidOutGlyphs& glyphs) : mesh(mesh), glyphs(glyphs) {}

    void AddGlyph(size_t glyph) {
        EnterLineOf(glyph);
        Add({At(glyph, TopLeft), At(glyph, TopRight), At(glyph, BottomRight), At(glyph, BottomLeft)}, {});
    }

    void AddEmoji(size_t glyph, const EmojiInfo& emoji) {
        EnterLineOf(glyph);
        // Zero marks a side that has not been measured yet.
        if (side == 0) side = MeasureSide(glyph, glyph + emoji.len - 1);
        Add(Square(glyph, emoji), glyphs.roundingOffset);
        CloseGaps(glyph, glyph + emoji.len);
    }

    std::vector<int> quadLines;

private:
    const UiVertex& At(size_t glyph, Corner corner) const {
        return glyphs.vertices[CornerCount * glyph + corner];
    }
    float Left(size_t glyph) const { return At(glyph, TopLeft).position.x; }
    float Right(size_t glyph) const { return At(glyph, TopRight).position.x; }
    bool IsOnLine(size_t glyph, int wanted) const {
        return glyph < glyphs.lines.size() && glyphs.lines[glyph] == wanted;
    }

    void EnterLineOf(size_t glyph) {
        if (IsOnLine(glyph, line)) return;
        line = glyphs.lines[glyph];
        shift = std::exchange(nextLineShift, 0);
    }

    // Braces that reach from 10 to 28 give a side of 18. If the last one has wrapped, or is absent
    // because the token ends the text, the height of the first one serves instead.
    float MeasureSide(size_t first, size_t last) const {
        if (IsOnLine(last, line) && Right(last) > Left(first)) return Right(last) - Left(first);
        return At(first, TopLeft).position.y - At(first, BottomLeft).position.y;
    }

    Quad Square(size_t glyph, const EmojiInfo& emoji) const {
        Quad quad{At(glyph, BottomLeft), At(glyph, BottomRight), At(glyph, TopRight), At(glyph, TopLeft)};
        const std::array<Vec2, CornerCount> shares{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        const Vec3 origin = quad[0].position;
        const float inset = emoji.size * CellInset;
        for (size_t corner = 0; corner < quad.size(); ++corner) {
            quad[corner].position = origin + Vec3(shares[corner] * side, 0);
            // For x = 0.5 and a size of 0.25 the inset is 0.015625, so the cell is read from
            // 0.515625 to 0.734375.
            quad[corner].uv1 = Vec2(emoji.x, emoji.y) + inset + shares[corner] * (emoji.size - 2 * inset);
        }
        return quad;
    }

    /// After the square that stands for the glyphs from `first` up to `end`.
    void CloseGaps(size_t first, size_t end) {
        size_t wrapped = first + 1;
        while (wrapped < end && IsOnLine(wrapped, line)) ++wrapped;
        // With a side of 18, braces that are 24 wide leave a gap of 6, by which the rest of the
        // line moves left.
        if (wrapped > first + 1) shift += Right(wrapped - 1) - (At(first, BottomLeft).position.x + side);

        const bool textFollowsWrapped =
            wrapped < end && end < glyphs.lines.size() && IsOnLine(wrapped, glyphs.lines[end]);
        // The wrapped braces are not drawn, so the text behind them has to start where the first
        // of them stood. If that was at 0 and the text at 12, the next line shifts by 12.
        if (textFollowsWrapped) nextLineShift = Left(end) - Left(wrapped);
    }

    void Add(Quad quad, Vec2 offset) {
        for (UiVertex& vertex : quad) {
            vertex.position = (vertex.position - Vec3(shift, 0, 0)) / glyphs.pixelsPerUnit + Vec3(offset, 0);
        }
        mesh.AddQuad(quad);
        quadLines.push_back(line);
    }

    UiMesh& mesh;
    const LaidOutGlyphs& glyphs;
    int line = 0;
    float shift = 0;
    float nextLineShift = 0;
    float side = 0;
};

}  // namespace

std::vector<int> AddGlyphsAndEmojis(UiMesh& mesh, const LaidOutGlyphs& glyphs, const EmojisByGlyph& emojis) {
    QuadWriter writer(mesh, glyphs);
    for (size_t glyph = 0; glyph < glyphs.lines.size();) {
        if (const auto emoji = emojis.find(glyph); emoji != emojis.end()) {
            writer.AddEmoji(glyph, emoji->second);
            glyph += emoji->second.len;
        } else {
            writer.AddGlyph(glyph++);
        }
    }
    return std::move(writer.quadLines);
}

void MeasureSpan(HrefInfo& span, const UiMesh& mesh, std::span<const int> quadLines) {
    span.boxes.clear();
    const int end = std::min(span.endIndex + 1, CornerCount * static_cast<int>(quadLines.size()));
    std::optional<int> boxLine;
    Vec2 min, max;
    for (int index = span.startIndex; index < end; ++index) {
        const Vec2 point(mesh.vertices[index].position);
        // An empty optional differs from every line, so the first vertex opens a box and sets both
        // corners.
        if (const int line = quadLines[index / CornerCount]; line != boxLine) {
            boxLine = line;
            min = max = point;
            span.boxes.emplace_back();
        }
        min = glm::min(min, point);
        max = glm::max(max, point);
        span.boxes.back() = Rect::FromCorners(min, max);
    }
    // A span without content has its end before its start. It gets no box, and its colour stays as
    // it was.
    if (boxLine) span.color = ToColor(mesh.vertices[end - 1].color);
}

void AddUnderlineQuad(UiMesh& mesh, std::span<const UiVertex, 4> dash, const Rect& box, const Color& color,
                      int fontSize) {
    // At font size 20 this is 2, so the strip is 4 high and has the edge of the box in its middle.
    const Vec2 up(0, UnderlineHalfHeightPerFontSize * static_cast<float>(fontSize));
    const Vec2 start = box.Min();
    const Vec2 end(box.Max().x, box.y);
    const std::array corners{start + up, end + up, end - up, start - up};
    Quad quad;
    for (size_t corner = 0; corner < quad.size(); ++corner) {
        quad[corner] = {Vec3(corners[corner], 0), ToColor32(color), dash[corner].uv0};
    }
    mesh.AddQuad(quad);
}

}  // namespace lumora
