/*
 * Lays styled text out in two stages: first in the label's units, with lines flowing down from a
 * top left corner at the origin, then in pixels as one textured quad for each visible character.
 * Populate runs the steps in a fixed order, because each one changes the shared `characters` and
 * `lines` that the next one reads. An index into the styled text is also an index into
 * `characters`, which is how the later steps find a character's style. The preferred sizes run
 * only the flow, on a temporary generator.
 */
#include "engine/ui/text/TextGenerator.h"

#include <array>

#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/LineBreaks.h"

namespace engine {
namespace {

/// Larger text is scaled up from pictures of this size, so that no text can flood the atlas with a few
/// glyphs.
constexpr int LargestBitmapSize = 160;
constexpr int DistanceFieldSize = 48;
constexpr float ItalicSlant = 0.2f;
constexpr float SpacesPerTab = 4;
/// A label that was given exactly its preferred size must not wrap or truncate on a rounding error.
constexpr float Tolerance = 0.01f;

int UsableSize(int size) {
    return Clamp(size, 1, TextSettings::LargestFontSize);
}

// A size from a tag wins over the label's size, so best fit does not shrink text that has its own
// size.
float SizeOf(const TextStyle& style, int labelSize) {
    return static_cast<float>(style.size > 0 ? UsableSize(style.size) : labelSize);
}

std::vector<StyledCharacter> Styled(std::string_view text, const TextSettings& settings) {
    const bool both = settings.fontStyle == FontStyle::BoldAndItalic;
    const TextStyle style{ToColor32(settings.color), 0, both || settings.fontStyle == FontStyle::Bold,
                          both || settings.fontStyle == FontStyle::Italic};
    return settings.richText ? StyleRichText(text, style) : StylePlainText(text, style);
}

float AdvanceInEms(FontFace& face, const StyledCharacter& styled) {
    if (styled.character == U'\n' || styled.character == U'\r') return 0;
    if (styled.character == U'\t') return SpacesPerTab * face.Advance(U' ');
    return face.Advance(styled.character) + (styled.style.bold ? FontFace::BoldWidening : 0);
}

/// With texture coordinates still in pixels, because a later glyph may make the atlas grow.
std::array<UiVertex, 4> GlyphQuad(const StyledCharacter& styled, Vec2 pen, float pixelSize,
                                  const TextSettings& settings) {
    // Bitmaps are drawn at the rounded size and used unscaled up to the limit: 20.4 pixels uses a
    // picture of 20 at scale 1, while 320 uses one of 160 at scale 2. A distance field shown at 24
    // pixels is scaled by 0.5.
    const int drawnSize =
        settings.distanceField ? DistanceFieldSize : Clamp(RoundToInt(pixelSize), 1, LargestBitmapSize);
    const bool isScaled = settings.distanceField || pixelSize > LargestBitmapSize;
    const float scale = isScaled ? pixelSize / static_cast<float>(drawnSize) : 1;
    // An unscaled picture has to start on a whole pixel, or its texels would fall between the
    // pixels of the screen.
    const Vec2 origin = isScaled ? pen : glm::round(pen);
    const AtlasGlyph glyph =
        settings.atlas->Glyph({styled.character, drawnSize, styled.style.bold, settings.distanceField});

    // Takes a corner counted from the picture's bottom left and places it relative to the pen on
    // the baseline. The slant grows with the height above the baseline: a point 10 pixels up moves
    // 2 to the right, and one below the baseline moves left.
    const auto corner = [&](int right, int up) {
        Vec2 offset = Vec2(glyph.left + right, glyph.top - glyph.height + up) * scale;
        if (styled.style.italic) offset.x += offset.y * ItalicSlant;
        return UiVertex{Vec3(origin + offset, 0), styled.style.color, Vec2(glyph.x + right, glyph.y + up)};
    };
    return {corner(0, glyph.height), corner(glyph.width, glyph.height), corner(glyph.width, 0), corner(0, 0)};
}

}  // namespace

void TextGenerator::Populate(std::string_view text, const TextSettings& settings) {
    characters.clear();
    lines.clear();
    vertices.clear();
    glyphLines.clear();
    if (!settings.atlas) return;

    const std::vector<StyledCharacter> styled = Styled(text, settings);
    fontSize = settings.bestFit ? BestFitSize(styled, settings) : UsableSize(settings.fontSize);
    // Needed after best fit too, since its search leaves behind the lines of the last size it
    // tried, which need not be the one it chose.
    Flow(styled, settings, fontSize);
    if (settings.verticalOverflow == VerticalOverflow::Truncate) Truncate(settings.extents.y);
    Align(settings);
    AddGlyphs(styled, settings);
}

float TextGenerator::PreferredWidth(std::string_view text, TextSettings settings) {
    if (!settings.atlas) return 0;
    // With unlimited room only line feeds end a line. The settings are a copy, so the caller's
    // stay as they were.
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    return TextGenerator().Flow(Styled(text, settings), settings, UsableSize(settings.fontSize)).x *
           settings.pixelsPerUnit;
}

float TextGenerator::PreferredHeight(std::string_view text, TextSettings settings) {
    if (!settings.atlas) return 0;
    return TextGenerator().Flow(Styled(text, settings), settings, UsableSize(settings.fontSize)).y *
           settings.pixelsPerUnit;
}

Vec2 TextGenerator::Flow(std::span<const StyledCharacter> text, const TextSettings& settings, int size) {
    FontFace& face = settings.atlas->Face();
    characters.clear();
    for (const StyledCharacter& styled : text) {
        characters.push_back({styled.character, 0, AdvanceInEms(face, styled) * SizeOf(styled.style, size)});
    }

    const float room =
        settings.horizontalOverflow == HorizontalOverflow::Wrap ? settings.extents.x : Infinity;
    Vec2 block;
    float top = 0;
    lines.clear();
    for (bool more = true; more;) {
        TextLine line = FlowLine(lines.empty() ? 0 : lines.back().end, room);
        // An empty line has no characters to measure and takes the label's size, so that it still
        // has a height.
        float tallest = line.first == line.end ? static_cast<float>(size) : 0;
        for (size_t at = line.first; at < line.end; ++at)
            tallest = std::max(tallest, SizeOf(text[at].style, size));
        line.ascent = face.Ascent() * tallest;
        line.descent = face.Descent() * tallest;
        line.baseline = top - line.ascent;
        top -= (line.ascent + line.descent) * settings.lineSpacing;
        // The height runs from 0 down to the last line's descent, so the spacing after that line
        // does not count. With ascent 9, descent 2 and spacing 2, two lines have their baselines
        // at -9 and -31 and a height of 33.
        block = {std::max(block.x, line.width), line.descent - line.baseline};
        lines.push_back(line);
        more = line.end < text.size() || (line.end > line.first && text.back().character == U'\n');
    }
    return block;
}

// With room for 50 and advances of 10, "aaa bbb" overflows at the second "b" and goes back to the
// break after the space: the line ends at 4 with width 30. The next call places the first "b"
// anew.
TextLine TextGenerator::FlowLine(size_t first, float room) {
    TextLine line{first, first};
    TextLine atLastBreak = line;
    float pen = 0;
    while (line.end < characters.size()) {
        PlacedCharacter& next = characters[line.end];
        const bool isFirst = line.end == first;
        if (!isFirst && CanBreakBetween(characters[line.end - 1].character, next.character))
            atLastBreak = line;
        const bool takesRoom = !IsBlank(next.character);
        // Blanks may hang over the edge, and the first character is placed however wide it is.
        // Without that, a narrow rectangle would give empty lines for ever.
        if (takesRoom && !isFirst && pen + next.advance > room + Tolerance) {
            // A word with no break in it is cut at the character that does not fit.
            return atLastBreak.end > first ? atLastBreak : line;
        }
        next.x = pen;
        pen += next.advance;
        if (takesRoom) line.width = pen;
        ++line.end;
        if (next.character == U'\n') break;
    }
    return line;
}

// A binary search that relies on larger text not fitting where smaller text did not. The lower
// limit is returned untested when nothing else fits, or when it is not below the upper one.
int TextGenerator::BestFitSize(std::span<const StyledCharacter> text, const TextSettings& settings) {
    int fitting = UsableSize(settings.minSize);
    int largest = UsableSize(settings.maxSize);
    while (fitting < largest) {
        // Rounded up so that the range shrinks each time: between 10 and 11 it tries 11, whereas
        // trying 10 again would never end.
        const int tried = (fitting + largest + 1) / 2;
        if (glm::all(glm::lessThanEqual(Flow(text, settings, tried), settings.extents + Tolerance))) {
            fitting = tried;
        } else {
            largest = tried - 1;
        }
    }
    return fitting;
}

// Has to run before Align, while baselines are still measured from the top of the block.
void TextGenerator::Truncate(float height) {
    while (lines.size() > 1 && lines.back().descent - lines.back().baseline > height + Tolerance)
        lines.pop_back();
    characters.resize(lines.back().end);
}

void TextGenerator::Align(const TextSettings& settings) {
    const Vec2 share = LeadingShare(settings.alignment);
    const float height = lines.back().descent - lines.back().baseline;
    const float left = -settings.pivot.x * settings.extents.x;
    // Moves the block from the origin to its place around the pivot. With a height of 100, a pivot
    // of 0.5, a block of 20 and a share of 0.5 the top is 50 - 40 = 10, so the block reaches from
    // 10 to -10.
    const float top = (1 - settings.pivot.y) * settings.extents.y - (settings.extents.y - height) * share.y;
    for (TextLine& line : lines) {
        line.left = left + (settings.extents.x - line.width) * share.x;
        line.baseline += top;
        for (size_t at = line.first; at < line.end; ++at) characters[at].x += line.left;
    }
}

void TextGenerator::AddGlyphs(std::span<const StyledCharacter> text, const TextSettings& settings) {
    for (int lineIndex = 0; const TextLine& line : lines) {
        for (size_t at = line.first; at < line.end; ++at) {
            if (IsBlank(text[at].character)) continue;
            const Vec2 pen = Vec2(characters[at].x, line.baseline) * settings.pixelsPerUnit;
            const float pixelSize = SizeOf(text[at].style, fontSize) * settings.pixelsPerUnit;
            const std::array quad = GlyphQuad(text[at], pen, pixelSize, settings);
            vertices.insert(vertices.end(), quad.begin(), quad.end());
            glyphLines.push_back(lineIndex);
        }
        ++lineIndex;
    }
    // Done once, after the last glyph, when the side of the page is final for this text: pixel 256
    // on a page of 1024 becomes 0.25.
    for (UiVertex& vertex : vertices) vertex.uv0 /= static_cast<float>(settings.atlas->Side());
}

}  // namespace engine
