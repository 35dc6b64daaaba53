#pragma once

#include "engine/graphics/Texture.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {

/// A typeface with the texture that holds its glyphs.
class Font : public Asset {
public:
    /// The built-in resource that labels without a font of their own use.
    static constexpr const char* DefaultName = "DefaultFont";

    static void Describe(TypeBuilder<Font>& type);

    /// Takes the bytes of a TrueType or OpenType file. Throws when they are no scalable font.
    explicit Font(std::string fileBytes);

    /// The one that was set, else the built-in resource; none, with one error line, when there is neither.
    static Ref<Font> Default();
    static void SetDefault(Ref<Font> font);
    /// The default font if it is loaded.
    static Ref<Font> LoadedDefault();

    /// Brings the textures of the fonts in use up to date with their atlases. With `mayClear`, an atlas that
    /// ran out of room starts again, so that only the glyphs still shown come back.
    static void UploadAll(bool mayClear);

    GlyphAtlas& Atlas();
    Ref<Texture> GetTexture();

protected:
    void OnDestroy() override;

private:
    void Upload(bool mayClear);

    FontFace face;
    GlyphAtlas atlas{face};
    Ref<Texture> texture;
    int uploadedGeneration = 0;
    bool isInUse = false;
};

}  // namespace engine
