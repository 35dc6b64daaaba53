// Reads a chat line as other players may write it, and lays its glyphs, emoji squares and link boxes out.

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "client/ui/emoji/EmojiLayout.h"
#include "engine/base/Text.h"

namespace {

using namespace lumora;
using namespace engine;

void Require(bool holds) {
    if (!holds) std::abort();
}

/// Glyphs of ten pixels in rows of seven, as a generator lays out any text.
std::vector<UiVertex> GlyphsOf(size_t count, std::vector<int>& lines) {
    std::vector<UiVertex> vertices;
    for (size_t glyph = 0; glyph < count; ++glyph) {
        const float x = 10.0f * static_cast<float>(glyph % 7);
        const float top = -12.0f * static_cast<float>(glyph / 7);
        for (const Vec2& corner : {Vec2(0, 0), Vec2(10, 0), Vec2(10, -10), Vec2(0, -10)}) {
            vertices.push_back({.position = Vec3(Vec2(x, top) + corner, 0)});
        }
        lines.push_back(static_cast<int>(glyph / 7));
    }
    return vertices;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const EmojisByKey emojis = {{U"{a}", {0, 0, 0.5f}}, {U"{smile}", {0.5f, 0, 0.5f}}};
    const std::u32string text = ToUtf32(std::string_view(reinterpret_cast<const char*>(data), size));

    // A broken tag may swallow placeholders that the glyph order still counts, so emoji places and spans can
    // point past the glyphs; the layout must then leave them out.
    const size_t glyphCount = DoReplaceRichText(PlaceholderText(text)).size();
    MarkupMeaning meaning = GetOutputTextInfo(DoReplaceRichText(text), emojis);
    Require(ToUtf8(ToUtf32(meaning.onlyEmojiText)) == meaning.onlyEmojiText);

    std::vector<int> lines;
    const std::vector<UiVertex> vertices = GlyphsOf(glyphCount, lines);
    UiMesh mesh;
    const std::vector<int> quadLines = AddGlyphsAndEmojis(mesh, {vertices, lines, 1, {}}, meaning.emojiDic);
    Require(mesh.vertices.size() == 4 * quadLines.size());
    const Rect extent = mesh.Extent();
    for (auto* spans : {&meaning.hrefInfos, &meaning.underLineInfos}) {
        for (HrefInfo& span : *spans) {
            Require(span.startIndex >= 0 && span.startIndex <= span.endIndex + 1);
            MeasureSpan(span, mesh, quadLines);
            for (const Rect& box : span.boxes) Require(extent.Contains(box.Center()));
        }
    }
    return 0;
}
