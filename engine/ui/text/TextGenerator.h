#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/geometry/UiMesh.h"
#include "engine/ui/text/RichText.h"

namespace engine {

class GlyphAtlas;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalOverflow { Wrap, Overflow };
/// Truncating drops the lines that do not fit, but never the first.
enum class VerticalOverflow { Truncate, Overflow };

/// Everything but the text that decides where glyphs go. Lengths are in the label's units.
struct TextSettings {
    static constexpr int LargestFontSize = 500;

    GlyphAtlas* atlas = nullptr;  ///< Without one there are no glyphs.
    Vec2 extents;                 ///< The size of the rectangle.
    Vec2 pivot{0.5f, 0.5f};       ///< Where in the rectangle the origin lies.
    float pixelsPerUnit = 1;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::White();
    float lineSpacing = 1;
    bool richText = true;
    Alignment alignment = Alignment::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    /// Takes the largest size between the two limits at which the text fits, in place of `fontSize`.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    /// Scales one distance-field picture of each glyph, in place of a bitmap for each size.
    bool distanceField = false;
};

/// One laid-out line, in the label's units.
struct TextLine {
    size_t first = 0;  ///< Into `TextGenerator::Characters()`.
    size_t end = 0;
    float left = 0;
    float width = 0;  ///< Without trailing blanks.
    float baseline = 0;
    float ascent = 0;
    float descent = 0;
};

/// One character after the tags are gone, blanks included, in the label's units.
struct PlacedCharacter {
    char32_t character = 0;
    float x = 0;  ///< Of the pen before it.
    float advance = 0;
};

/// Breaks a text into lines and turns it into glyph quads.
class TextGenerator {
public:
    void Populate(std::string_view text, const TextSettings& settings);

    /// In pixels, which are units times `pixelsPerUnit`. Four for each code point that is no tag and no blank
    /// (`IsBlank`), in the order top left, top right, bottom right, bottom left.
    std::span<const UiVertex> Vertices() const { return vertices; }
    /// The index of the line that each glyph, so each four vertices, stands on.
    std::span<const int> GlyphLines() const { return glyphLines; }
    /// Those that were not truncated. A populated text has at least one, even when it is empty.
    std::span<const TextLine> Lines() const { return lines; }
    std::span<const PlacedCharacter> Characters() const { return characters; }
    /// The size that best fit chose, or else that of the settings.
    int FontSizeUsed() const { return fontSize; }

    /// In pixels: the width that the text takes without wrapping, and its height at the width of the
    /// settings. Neither draws glyphs, and both use `fontSize` even with best fit.
    static float PreferredWidth(std::string_view text, TextSettings settings);
    static float PreferredHeight(std::string_view text, TextSettings settings);

private:
    /// Fills `characters` and `lines` for one font size, from the top left corner, and returns the block's
    /// size.
    Vec2 Flow(std::span<const StyledCharacter> text, const TextSettings& settings, int size);
    TextLine FlowLine(size_t first, float room);
    int BestFitSize(std::span<const StyledCharacter> text, const TextSettings& settings);
    void Truncate(float height);
    void Align(const TextSettings& settings);
    void AddGlyphs(std::span<const StyledCharacter> text, const TextSettings& settings);

    std::vector<PlacedCharacter> characters;
    std::vector<TextLine> lines;
    std::vector<UiVertex> vertices;
    std::vector<int> glyphLines;
    int fontSize = 0;
};

}  // namespace engine
