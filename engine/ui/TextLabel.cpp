/*
 * Turns a label's text and settings into glyph quads, and measures texts for layout. Measuring and
 * drawing both take their settings from the virtual GenerationSettings, so what a subclass changes
 * there holds for both. The generator works in screen pixels, and its results are divided by
 * PixelsPerUnit to come back to canvas units.
 */
#include "engine/ui/TextLabel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UiMaterials.h"

namespace engine {
namespace {

// Makes a getter for one member of the settings, so that each property below needs only a setter
// of its own.
template <auto Member>
auto FormatOf(const TextLabel& label) {
    return label.Format().*Member;
}

}  // namespace

void TextLabel::Describe(TypeBuilder<TextLabel>& type) {
    using Self = TextLabel;
    using Settings = TextSettings;
    constexpr Access Both = Stored | Scripted;
    // Gives the font that was set, not GetFont, which would have the default font stored as if it
    // had been chosen.
    const auto ownFont = [](const Self& self) { return self.font; };
    type.Base<Graphic>()
        .Property("text", &Self::Text, &Self::SetText, Both)
        .Property("font", ownFont, &Self::SetFont, Both)
        .Property("fontSize", &FormatOf<&Settings::fontSize>, &Self::SetFontSize, Both)
        .Property("fontStyle", &FormatOf<&Settings::fontStyle>, &Self::SetFontStyle, Both)
        .Property("lineSpacing", &FormatOf<&Settings::lineSpacing>, &Self::SetLineSpacing, Both)
        .Property("richText", &FormatOf<&Settings::richText>, &Self::SetRichText, Both)
        .Property("alignment", &FormatOf<&Settings::alignment>, &Self::SetAlignment, Both)
        .Property("horizontalOverflow", &FormatOf<&Settings::horizontalOverflow>,
                  &Self::SetHorizontalOverflow, Both)
        .Property("verticalOverflow", &FormatOf<&Settings::verticalOverflow>, &Self::SetVerticalOverflow,
                  Both)
        .Property("bestFit", &FormatOf<&Settings::bestFit>, &Self::SetBestFit, Both)
        .Property("minSize", &FormatOf<&Settings::minSize>, &Self::SetMinSize, Both)
        .Property("maxSize", &FormatOf<&Settings::maxSize>, &Self::SetMaxSize, Both)
        .Property("preferredWidth", &Self::PreferredWidth)
        .Property("preferredHeight", &Self::PreferredHeight);
}

TextSettings TextLabel::GenerationSettings(Vec2 extents) const {
    TextSettings settings = format;
    // The settings hold a bare pointer into the font, so they must not outlive it. Without a font
    // the atlas stays as it is in the format.
    if (const Ref<Font> used = GetFont()) settings.atlas = &used->Atlas();
    settings.extents = extents;
    settings.pivot = GetRectTransform().Pivot();
    settings.pixelsPerUnit = PixelsPerUnit();
    settings.color = GetColor();
    return settings;
}

float TextLabel::PreferredWidth() {
    return WidthOf(text);
}

float TextLabel::PreferredHeight() {
    return HeightOf(text);
}

float TextLabel::WidthOf(std::string_view measured) const {
    return TextGenerator::PreferredWidth(measured, GenerationSettings({})) / PixelsPerUnit();
}

// Only the width matters here, as it decides where lines wrap; the height of 0 is a filler. At 2
// pixels per unit, a measured 60 pixels is returned as 30.
float TextLabel::HeightOf(std::string_view measured) const {
    const Vec2 extents(GetRectTransform().Size().x, 0);
    return TextGenerator::PreferredHeight(measured, GenerationSettings(extents)) / PixelsPerUnit();
}

// BuiltMesh is called for what it does to the generator, which PopulateMesh fills. The reference
// is to the label's own generator, so a later build changes what it shows.
const TextGenerator& TextLabel::CurrentLayout() {
    BuiltMesh();
    return generator;
}

Ref<Texture> TextLabel::MainTexture() const {
    const Ref<Font> used = GetFont();
    return used ? used->GetTexture() : nullptr;
}

void TextLabel::PopulateMesh(UiMesh& mesh) {
    const TextSettings settings = GenerationSettings(GetRectTransform().Size());
    generator.Populate(text, settings);
    // Takes four vertices for each quad, so 12 vertices make 3 quads. The count must be a multiple
    // of four, as first<4> may not be called on fewer.
    for (std::span rest = generator.Vertices(); !rest.empty(); rest = rest.subspan(4))
        mesh.AddQuad(rest.first<4>());
    // This reaches every vertex in the mesh, also those that were there before the call.
    for (UiVertex& vertex : mesh.vertices) vertex.position /= settings.pixelsPerUnit;
}

void DistanceFieldLabel::Describe(TypeBuilder<DistanceFieldLabel>& type) {
    type.Base<TextLabel>();
}

TextSettings DistanceFieldLabel::GenerationSettings(Vec2 extents) const {
    TextSettings settings = TextLabel::GenerationSettings(extents);
    settings.distanceField = true;
    return settings;
}

Ref<Material> DistanceFieldLabel::DefaultMaterial() const {
    return UiMaterials::DistanceField();
}

}  // namespace engine
