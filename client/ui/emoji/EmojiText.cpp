/*
 * Builds the mesh of a chat label in a fixed order and answers clicks from the result. The
 * placeholder text is laid out, the number of glyphs decides how the markup is read, and that
 * reading steers which quads are written, measured and underlined. Placeholder text and reading
 * are kept until they no longer fit, whereas the boxes are measured at each build. A click is
 * matched against the boxes of the last build.
 */
#include "client/ui/emoji/EmojiText.h"

#include "client/resources/bundles/AssetBundleManager.h"
#include "client/ui/LuaUIEventListener.h"
#include "client/ui/emoji/EmojiLayout.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/ScriptEvent.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

// A single character, so its first four vertices are the whole glyph.
constexpr std::string_view UnderlineGlyph = "—";

}  // namespace

void HrefClickEvent::Describe(TypeBuilder<HrefClickEvent>& type) {
    using Self = HrefClickEvent;
    type.Constructor<>()
        .Method("Add", [](Self& self, const ScriptFunction& function) { ScriptEvent(self).Add(function); })
        .Method("Remove",
                [](Self& self, const ScriptFunction& function) { ScriptEvent(self).Remove(function); })
        .Method("Clear", [](Self& self) { self.Clear(); });
}

void EmojiText::Describe(TypeBuilder<EmojiText>& type) {
    type.Base<TextLabel>()
        .Property("UnderLine", &EmojiText::UnderLine, &EmojiText::SetUnderLine, Stored | Scripted)
        .Field("onHrefClick", &EmojiText::onHrefClick, Scripted)
        .Property(
            "onlyEmojiText", [](const EmojiText& self) { return self.meaning.onlyEmojiText; },
            [](EmojiText& self, std::string value) { self.meaning.onlyEmojiText = std::move(value); })
        .Method("SetOnHrefClick", &EmojiText::SetOnHrefClick);
}

void EmojiText::SetText(const std::string& value) {
    if (value == Text()) return;
    // Both are cleared before the base call, so that nothing it sets off can use what belonged to
    // the old text.
    placeholders.reset();
    reading.reset();
    TextLabel::SetText(value);
}

void EmojiText::SetOnHrefClick(ScriptFunction function, SceneObject& listenerObject) {
    if (!onHrefClick) onHrefClick = std::make_shared<HrefClickEvent>();
    onHrefClick->Connect([function](const std::string& target, Vec3 position, const std::string& text) {
        function(target, position, text);
    });
    // The listener object may outlive the label, so the callback holds a reference that it can
    // test.
    LuaUIEventListener::Get(listenerObject)->SetEmojiTextClick([self = Ref(this)](const PointerEvent& event) {
        if (self) self->SetOnPointerClick(event);
    });
}

void EmojiText::PopulateMesh(UiMesh& mesh) {
    const TextSettings settings = GenerationSettings(GetRectTransform().Size());
    generator.Populate(Placeholders().text, settings);
    // Needs the glyph count of this layout, and has to come before the quads, which depend on
    // emojiDic.
    ReadMarkup(generator.GlyphLines().size());

    LaidOutGlyphs glyphs{generator.Vertices(), generator.GlyphLines(), settings.pixelsPerUnit};
    if (!glyphs.vertices.empty()) {
        const Vec2 firstCorner = Vec2(glyphs.vertices.front().position) / settings.pixelsPerUnit;
        // If 10.25 is adjusted to 10, each emoji square moves by -0.25 units.
        glyphs.roundingOffset = PixelAdjusted(firstCorner) - firstCorner;
    }
    const std::vector<int> quadLines = AddGlyphsAndEmojis(mesh, glyphs, meaning.emojiDic);
    for (HrefInfo& span : meaning.hrefInfos) MeasureSpan(span, mesh, quadLines);
    for (HrefInfo& span : meaning.underLineInfos) MeasureSpan(span, mesh, quadLines);
    // Comes last, since the strips need the measured boxes, and quads added earlier would upset
    // the vertex indices of the spans.
    if (underLine && !meaning.underLineInfos.empty()) AddUnderlines(mesh, settings);
}

void EmojiText::GetEmojiAssetInfo() {
    // While there is no table nothing is stored, so a later build tries again.
    if (EmojiIndex || !AssetBundleManager::Emoji) return;
    EmojiIndex.emplace();
    for (const EmojiData& entry : AssetBundleManager::Emoji->infos) {
        // The first entry wins when a key is repeated.
        EmojiIndex->try_emplace(ToUtf32(entry.key), EmojiInfo{entry.x, entry.y, entry.size});
    }
}

const EmojiText::LaidOutText& EmojiText::Placeholders() {
    if (!placeholders) {
        const std::u32string laidOut = PlaceholderText(ToUtf32(Text()));
        placeholders = {ToUtf8(laidOut), DoReplaceRichText(laidOut).size()};
    }
    return *placeholders;
}

void EmojiText::ReadMarkup(size_t glyphCount) {
    GetEmojiAssetInfo();
    // Bold tags around a word of two letters leave 2 glyphs when they are obeyed, but 9 when they
    // are drawn. More glyphs than the text has without tags thus means that the tags are visible
    // and count as quads.
    const Reading needed{.tagsAreGlyphs = glyphCount > Placeholders().glyphsWithoutTags,
                         .showsEmojis = Format().richText && EmojiIndex};
    if (reading == needed) return;
    reading = needed;

    static const EmojisByKey noEmojis;
    const std::u32string written = ToUtf32(Text());
    meaning = GetOutputTextInfo(needed.tagsAreGlyphs ? WithoutBlanks(written) : DoReplaceRichText(written),
                                needed.showsEmojis ? *EmojiIndex : noEmojis);
}

void EmojiText::AddUnderlines(UiMesh& mesh, const TextSettings& settings) const {
    TextGenerator dash;
    dash.Populate(UnderlineGlyph, settings);
    // Without a glyph for the dash there are no four vertices to take below.
    if (dash.Vertices().empty()) return;
    for (const HrefInfo& span : meaning.underLineInfos) {
        for (const Rect& box : span.boxes) {
            AddUnderlineQuad(mesh, dash.Vertices().first<4>(), box, span.color, settings.fontSize);
        }
    }
}

void EmojiText::SetOnPointerClick(const PointerEvent& event) {
    const std::optional<Vec2> point = GetRectTransform().ScreenToLocal(event.position, event.pressCamera);
    if (!point || !onHrefClick) return;
    const auto isHit = [&](const HrefInfo& link) {
        return std::ranges::any_of(link.boxes, [&](const Rect& box) { return box.Contains(*point); });
    };
    // Where boxes overlap, the link that comes first in the list wins.
    const auto found = std::ranges::find_if(meaning.hrefInfos, isHit);
    if (found == meaning.hrefInfos.end()) return;
    // A copy, since a listener may change the text.
    const HrefInfo link = *found;  // NOLINT(performance-unnecessary-copy-initialization)
    EmitGuarded(*onHrefClick, link.name, GetTransform().PointToWorld({*point, 0}), link.text);
}

}  // namespace lumora
