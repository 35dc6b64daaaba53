// A chat text from another player, through the tag scanner, the markup rules and the emoji layout, as a label
// lays it out. The first byte picks the label's shape.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "client/ui/emoji/EmojiLayout.h"
#include "client/ui/emoji/EmojiMarkup.h"
#include "client/ui/emoji/TagScanner.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/SystemFonts.h"
#include "engine/ui/text/TextGenerator.h"

namespace {

using namespace lumora;
using namespace engine;

constexpr TagPattern Patterns[] = {HrefTag, UnderLineTag, ColorTag, SizeTag, BoldTag, ItalicTag};

// Checks that the ranges found lie within the text and that emoji tokens are not empty. The
// stripped texts are thrown away, as those calls only have to come to an end without a crash.
void Scan(std::u32string_view text) {
    for (const TagPattern& pattern : Patterns) {
        for (const TagMatch& match : FindTags(text, pattern)) {
            if (match.whole.end > text.size() || match.inner.start < match.whole.start) std::abort();
        }
        StripTags(text, pattern);
        StripNestedTags(text, pattern);
    }
    for (const TextRange& token : FindEmojiTokens(text)) {
        if (token.end > text.size() || token.start >= token.end) std::abort();
    }
}

// The low five bits each switch one setting and the top three add 0 to 7 to the font size. A shape
// of 0xA5 gives a width of 60, a height of 400, 1.5 pixels per unit, rich text, wrapping and size
// 12 + 5 = 17.
TextSettings SettingsFor(std::uint8_t shape, GlyphAtlas& atlas) {
    return {.atlas = &atlas,
            .extents = {shape & 1 ? 60.0f : 400.0f, shape & 2 ? 30.0f : 400.0f},
            .pixelsPerUnit = shape & 4 ? 1.5f : 1.0f,
            .fontSize = 12 + (shape >> 5),
            .richText = (shape & 8) == 0,
            .horizontalOverflow = shape & 16 ? HorizontalOverflow::Overflow : HorizontalOverflow::Wrap};
}

/// What a chat label does with its text.
void LayOut(std::u32string_view written, const TextSettings& settings) {
    static const EmojisByKey emojis{
        {U"{smile}", {0, 0, 0.25f}}, {U"{cry}", {0.25f, 0, 0.25f}}, {U"{7}", {0.5f, 0.5f, 0.25f}}};
    const std::u32string laidOut = PlaceholderText(written);
    TextGenerator generator;
    generator.Populate(ToUtf8(laidOut), settings);

    // More glyphs than the text has characters without its tags means that the generator drew tags
    // as text. The markup is then read from the text with its tags kept, so that its positions
    // count the same glyphs.
    const bool tagsAreGlyphs = generator.GlyphLines().size() > DoReplaceRichText(laidOut).size();
    MarkupMeaning meaning =
        GetOutputTextInfo(tagsAreGlyphs ? WithoutBlanks(written) : DoReplaceRichText(written), emojis);

    UiMesh mesh;
    // Holds views into the generator's own lists, which is why the dash below gets a second
    // generator: populating this one again would replace what they point to.
    const LaidOutGlyphs glyphs{generator.Vertices(), generator.GlyphLines(), settings.pixelsPerUnit};
    const std::vector<int> quadLines = AddGlyphsAndEmojis(mesh, glyphs, meaning.emojiDic);
    // Each quad in the mesh needs its line, and the emoji layout may leave glyphs out but not add
    // any.
    if (mesh.vertices.size() != 4 * quadLines.size() || quadLines.size() > glyphs.lines.size()) std::abort();
    for (HrefInfo& span : meaning.hrefInfos) MeasureSpan(span, mesh, quadLines);
    for (HrefInfo& span : meaning.underLineInfos) MeasureSpan(span, mesh, quadLines);

    TextGenerator dash;
    dash.Populate("—", settings);
    // Taking the first four vertices below requires that there are that many.
    if (dash.Vertices().empty()) return;
    for (const HrefInfo& span : meaning.underLineInfos) {
        for (const Rect& box : span.boxes)
            AddUnderlineQuad(mesh, dash.Vertices().first<4>(), box, span.color, settings.fontSize);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so that the font is read once for the whole run. The atlas keeps a reference to the
    // face, which therefore has to be created first and destroyed last.
    static FontFace face{ReadFile(FindSystemFont("wqy-microhei.ttc"))};
    static GlyphAtlas atlas{face};
    // The first byte is needed for the shape, and the size less one would wrap round to a huge
    // number.
    if (size == 0) return 0;
    const std::u32string text = ToUtf32({reinterpret_cast<const char*>(data) + 1, size - 1});
    Scan(text);
    LayOut(text, SettingsFor(data[0], atlas));
    // The page is shared by all runs and keeps its glyphs between them. It is emptied only here,
    // when the layout that used its coordinates is finished.
    if (atlas.TakeOverflow()) atlas.Clear();
    return 0;
}
