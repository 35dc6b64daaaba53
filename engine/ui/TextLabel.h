#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextGenerator.h"

namespace engine {

/// Shows a text, with glyphs drawn at the size that they have on the screen. `TextSettings` tells what each
/// setting means.
class TextLabel : public Graphic {
public:
    static void Describe(TypeBuilder<TextLabel>& type);

    const std::string& Text() const { return text; }
    virtual void SetText(const std::string& value) { ChangeAll(text, value); }
    /// The one that was set, else the default font.
    Ref<Font> GetFont() const { return font ? font : Font::Default(); }
    void SetFont(Ref<Font> value) { ChangeAll(font, value); }

    /// Read the settings here; its font, colour and measures are not filled in.
    const TextSettings& Format() const { return format; }
    void SetFontSize(int value) { ChangeAll(format.fontSize, value); }
    void SetFontStyle(FontStyle value) { ChangeAll(format.fontStyle, value); }
    void SetLineSpacing(float value) { ChangeAll(format.lineSpacing, value); }
    void SetRichText(bool value) { ChangeAll(format.richText, value); }
    void SetAlignment(Alignment value) { ChangeMesh(format.alignment, value); }
    void SetHorizontalOverflow(HorizontalOverflow value) { ChangeAll(format.horizontalOverflow, value); }
    void SetVerticalOverflow(VerticalOverflow value) { ChangeMesh(format.verticalOverflow, value); }
    void SetBestFit(bool value) { ChangeMesh(format.bestFit, value); }
    void SetMinSize(int value) { ChangeMesh(format.minSize, value); }
    void SetMaxSize(int value) { ChangeMesh(format.maxSize, value); }

    /// Everything that a generator needs to lay out a text as this label would in a rectangle of that size.
    virtual TextSettings GenerationSettings(Vec2 extents) const;
    float PixelsPerUnit() const { return CanvasScale(); }
    /// The nearest point of its own space that falls on a whole pixel.
    Vec2 PixelAdjusted(Vec2 point) const { return glm::round(point * PixelsPerUnit()) / PixelsPerUnit(); }

    /// The width without wrapping, and the height at the rectangle's width.
    virtual float PreferredWidth();
    virtual float PreferredHeight();
    /// The lines and characters as they are shown now.
    const TextGenerator& CurrentLayout();

    Ref<Texture> MainTexture() const override;
    bool SnapsToPixels() const override { return true; }
    SizeWish LayoutWish(int axis) override {
        return {0, axis == 0 ? PreferredWidth() : PreferredHeight(), NoWish};
    }

protected:
    void PopulateMesh(UiMesh& mesh) override;

    /// Those two measures for any text.
    float WidthOf(std::string_view measured) const;
    float HeightOf(std::string_view measured) const;

    TextGenerator generator;

private:
    std::string text;
    Ref<Font> font;
    TextSettings format;
};

/// A label that stays sharp however it is scaled or seen, for titles and for text in the world.
class DistanceFieldLabel : public TextLabel {
public:
    static void Describe(TypeBuilder<DistanceFieldLabel>& type);

    TextSettings GenerationSettings(Vec2 extents) const override;
    bool SnapsToPixels() const override { return false; }

protected:
    Ref<Material> DefaultMaterial() const override;
};

}  // namespace engine
