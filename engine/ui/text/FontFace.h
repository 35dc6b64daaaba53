#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Which picture of a character is wanted.
struct GlyphKey {
    char32_t character = 0;
    int pixelSize = 0;
    bool bold = false;
    bool distanceField = false;

    bool operator==(const GlyphKey&) const = default;
};

/// The picture of one glyph: a byte per pixel, bottom row first. It holds coverage, or in a distance field
/// the distance from the outline, which lies at 128.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< Pixels from the pen to the left edge.
    int top = 0;   ///< Pixels from the baseline up to the top edge.
    std::vector<uint8_t> pixels;
};

/// One scalable typeface. Measures are in ems, so they hold at every size. Main thread only.
class FontFace {
public:
    /// What bold adds to the stems, and so to the advance.
    static constexpr float BoldWidening = 0.04f;
    /// Pixels on either side of the outline that a distance field covers.
    static constexpr int DistanceFieldSpread = 6;

    /// Takes the bytes of a TrueType or OpenType file. Throws when they are no scalable font.
    explicit FontFace(std::string fileBytes);
    ~FontFace();

    float Ascent() const { return ascent; }
    /// Positive below the baseline.
    float Descent() const { return descent; }
    float Advance(char32_t character);

    /// A character that the font lacks gives its "missing" box; one that cannot be drawn gives no pixels.
    GlyphBitmap Draw(const GlyphKey& key);

private:
    struct Handles;

    std::string bytes;
    std::unique_ptr<Handles> handles;
    std::unordered_map<char32_t, float> advances;
    float ascent = 0;
    float descent = 0;
};

}  // namespace engine
