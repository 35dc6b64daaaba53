/*
 * Links each font's glyph atlas to the texture made from it, and keeps the shared list of fonts in
 * use and the default font. Atlas() enrols a font on first use, and UploadAll walks that list to
 * send changed rows to the textures. The asset revision advances when the default is set, an atlas
 * grows or is cleared, or a font in use is destroyed, because results built on the earlier state
 * may no longer hold.
 */
#include "engine/ui/text/Font.h"

#include "engine/assets/Resources.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/AssetRevision.h"

namespace engine {
namespace {

struct Fonts {
    std::vector<Font*> inUse;
    Ref<Font> defaultFont;
    bool lacksDefault = false;
};

}  // namespace

void Font::Describe(TypeBuilder<Font>& type) {
    type.StaticProperty("default", &Font::Default, &Font::SetDefault);
}

Font::Font(std::string fileBytes) : face(std::move(fileBytes)) {}

Ref<Font> Font::Default() {
    Fonts& fonts = Immortal<Fonts>();
    if (!fonts.defaultFont && !fonts.lacksDefault) {
        fonts.defaultFont = Resources::Load<Font>(DefaultName);
        // A failed load is remembered, so the error is logged once and the load is not repeated
        // until SetDefault resets the flag.
        fonts.lacksDefault = !fonts.defaultFont;
        if (fonts.lacksDefault)
            Log::Error("Labels without a font stay empty: there is no resource \"{}\"", DefaultName);
    }
    return fonts.defaultFont;
}

void Font::SetDefault(Ref<Font> font) {
    Immortal<Fonts>().defaultFont = font;
    Immortal<Fonts>().lacksDefault = false;
    AssetRevision::Advance();
}

Ref<Font> Font::LoadedDefault() {
    return Immortal<Fonts>().defaultFont;
}

void Font::UploadAll(bool mayClear) {
    for (Font* font : Immortal<Fonts>().inUse) font->Upload(mayClear);
}

GlyphAtlas& Font::Atlas() {
    // The list holds raw pointers, so each font enters once and OnDestroy has to take it out
    // again.
    if (!std::exchange(isInUse, true)) Immortal<Fonts>().inUse.push_back(this);
    return atlas;
}

Ref<Texture> Font::GetTexture() {
    if (!texture) {
        texture = Create<Texture>(atlas.Side(), atlas.Side(), TextureFormat::Alpha8);
        texture->wrap = TextureWrap::Clamp;
        texture->SetRawData({reinterpret_cast<const char*>(atlas.Pixels().data()), atlas.Pixels().size()});
    }
    return texture;
}

void Font::OnDestroy() {
    DestroyIfAlive(texture);
    if (std::erase(Immortal<Fonts>().inUse, this) > 0) AssetRevision::Advance();
}

void Font::Upload(bool mayClear) {
    // Clearing comes before the generation check, so that its new generation is announced in this
    // same upload.
    if (atlas.TakeOverflow() && mayClear) atlas.Clear();
    if (std::exchange(uploadedGeneration, atlas.Generation()) != atlas.Generation()) AssetRevision::Advance();

    const auto [firstRow, endRow] = atlas.TakeChangedRows();
    // Without a texture the changed rows can be dropped, since GetTexture starts from the whole
    // atlas.
    if (firstRow == endRow || !texture) return;
    const int side = atlas.Side();
    if (texture->Width() != side) texture->Resize(side, side);
    // At one byte per pixel, rows 10 to 14 of an atlas with side 512 begin at byte 5120 and span
    // 2048 bytes.
    const std::span rows = atlas.Pixels().subspan(firstRow * side, (endRow - firstRow) * side);
    texture->SetRegion(0, firstRow, side, endRow - firstRow,
                       {reinterpret_cast<const char*>(rows.data()), rows.size()});
}

}  // namespace engine
