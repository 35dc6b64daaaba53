/*
 * Measures and draws glyphs through one FreeType face opened over font bytes in memory. The
 * constructor opens the face and converts its vertical measures to ems, and throws on failure;
 * Draw instead returns an empty bitmap when a glyph cannot be made. Draw changes the face's pixel
 * size and glyph slot, but Advance asks for unscaled font units and so does not depend on the last
 * size drawn.
 */
#include "engine/ui/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>

#include <algorithm>

#include "engine/base/Error.h"

namespace engine {
namespace {

constexpr int SubpixelsPerPixel = 64;

GlyphBitmap CopyBottomUp(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& source = slot.bitmap;
    GlyphBitmap copy{
        static_cast<int>(source.width), static_cast<int>(source.rows), slot.bitmap_left, slot.bitmap_top, {}};
    copy.pixels.reserve(size_t{source.width} * source.rows);
    // FreeType renders the top row first, so copying from the last row puts the bottom one first.
    // Rows are stepped by pitch because they may be padded beyond the width.
    for (int row = copy.height - 1; row >= 0; --row) {
        const uint8_t* first = source.buffer + static_cast<ptrdiff_t>(row) * source.pitch;
        copy.pixels.insert(copy.pixels.end(), first, first + source.width);
    }
    return copy;
}

}  // namespace

struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also frees the faces opened from it, so the face needs no call of its
    // own.
    ~Handles() { FT_Done_FreeType(library); }
};

FontFace::FontFace(std::string fileBytes)
    : bytes(std::move(fileBytes)), handles(std::make_unique<Handles>()) {
    if (FT_Init_FreeType(&handles->library) != 0) throw Error("FreeType could not be started");
    // FreeType reads these bytes in place for as long as the face is open. The string is declared
    // before the handles and is therefore destroyed after them.
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    FT_Face& face = handles->face;
    const bool opened = FT_New_Memory_Face(handles->library, data, std::ssize(bytes), 0, &face) == 0;
    if (!opened || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) throw Error("Not a scalable font");

    FT_Property_Set(handles->library, "bsdf", "spread", &DistanceFieldSpread);
    ascent = static_cast<float>(face->ascender) / face->units_per_EM;
    // FreeType gives the descender as negative below the baseline: -400 at 2000 units per em
    // becomes 0.2.
    descent = static_cast<float>(-face->descender) / face->units_per_EM;
}

FontFace::~FontFace() = default;

float FontFace::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        FT_Face face = handles->face;
        FT_Fixed fontUnits = 0;
        // A character that the font lacks has index 0, so it gets the advance of the "missing"
        // box.
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &fontUnits);
        entry->second = static_cast<float>(fontUnits) / face->units_per_EM;
    }
    return entry->second;
}

GlyphBitmap FontFace::Draw(const GlyphKey& key) {
    FT_Face face = handles->face;
    const FT_Int32 hinting = key.distanceField ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(key.pixelSize)) != 0) return {};
    if (FT_Load_Char(face, key.character, FT_LOAD_NO_BITMAP | hinting) != 0) return {};
    if (key.bold) {
        // Outlines are measured in 64ths of a pixel. At size 50 the strength is 0.04 * 50 * 64 =
        // 128, which is 2 pixels across and, halved, 1 pixel in height. It must be applied before
        // rendering, which replaces the outline with a bitmap.
        const auto strength =
            static_cast<FT_Pos>(BoldWidening * static_cast<float>(key.pixelSize) * SubpixelsPerPixel);
        FT_Outline_EmboldenXY(&face->glyph->outline, strength, strength / 2);
    }
    // A blank such as the space has no buffer after rendering and comes back without pixels.
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 || !face->glyph->bitmap.buffer) return {};
    // The field is made from the bitmap: made from the outline, it breaks where strokes overlap, as in
    // Chinese.
    if (key.distanceField && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) return {};
    return CopyBottomUp(*face->glyph);
}

}  // namespace engine
