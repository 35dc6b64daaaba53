/*
 * Works out which vertices of the later mesh belong to links, underlines and emojis by counting
 * characters, before that mesh exists. PlaceholderText() makes the text to lay out, and
 * GetOutputTextInfo() reads the same text in a form where a character stands for a glyph. Both
 * have to give a token the same room, or the indices of what comes after it drift.
 */
#include "client/ui/emoji/EmojiMarkup.h"

#include <algorithm>

#include "client/ui/emoji/TagScanner.h"
#include "engine/base/Text.h"
#include "engine/ui/text/LineBreaks.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int VerticesPerQuad = 4;

/// No text holds this, as it lies beyond Unicode. It stands for a brace that gets no quad of its own.
constexpr char32_t DroppedBrace = 0x110000;
// The closing 0 marks the end when this is read as a string.
constexpr char32_t DrawnPlaceholder[] = {U'{', DroppedBrace, DroppedBrace, 0};

std::u32string WithoutLinksAndUnderlines(std::u32string_view text) {
    return StripTags(StripTags(text, HrefTag), UnderLineTag);
}

template <class Replacement>
std::u32string ReplaceTokens(std::u32string_view text, Replacement replacementOf) {
    std::u32string replaced;
    replaced.reserve(text.size());
    size_t done = 0;
    for (const TextRange& token : FindEmojiTokens(text)) {
        replaced += text.substr(done, token.start - done);
        replaced += replacementOf(token);
        done = token.end;
    }
    replaced += text.substr(done);
    return replaced;
}

int QuadCount(std::u32string_view text) {
    return static_cast<int>(std::ssize(text) - std::ranges::count(text, DroppedBrace));
}

std::string WithAllBraces(std::u32string_view text) {
    std::u32string restored(text);
    // DroppedBrace is no valid code point, so it has to be replaced before the conversion to
    // UTF-8.
    std::ranges::replace(restored, DroppedBrace, U'{');
    return ToUtf8(restored);
}

std::vector<HrefInfo> FindSpans(std::u32string_view text, const TagPattern& pattern) {
    std::vector<HrefInfo> spans;
    size_t done = 0;
    int quads = 0;
    for (const TagMatch& match : FindTags(text, pattern)) {
        HrefInfo& span = spans.emplace_back();
        quads += QuadCount(text.substr(done, match.whole.start - done));
        // With two quads before the tag and two inside it, the span runs from vertex 8 to 15. A
        // span without content ends one before its start.
        span.startIndex = VerticesPerQuad * quads;
        quads += QuadCount(match.inner.In(text));
        span.endIndex = VerticesPerQuad * quads - 1;
        done = match.whole.end;
        if (pattern.argument == TagPattern::Argument::None) continue;
        span.name = WithAllBraces(match.argument.In(text));
        span.text = WithAllBraces(match.inner.In(text));
    }
    return spans;
}

EmojisByGlyph FindEmojis(std::u32string_view onlyEmojiText, const EmojisByKey& emojis) {
    EmojisByGlyph found;
    size_t shrink = 0;
    for (const TextRange& token : FindEmojiTokens(onlyEmojiText)) {
        const std::u32string_view key = token.In(onlyEmojiText);
        if (const auto known = emojis.find(key); known != emojis.end()) {
            found.emplace_hint(found.end(), token.start - shrink, known->second);
        }
        // Unknown tokens count too, as they also get a placeholder. A token of seven characters at
        // the start takes off 4, so another at character 9 begins at glyph 5.
        shrink += key.size() - EmojiPlaceholder.size();
    }
    return found;
}

}  // namespace

std::u32string PlaceholderText(std::u32string_view text) {
    const std::u32string shown = WithoutLinksAndUnderlines(text);
    return ReplaceTokens(shown, [&](TextRange token) {
        // The tags are already gone here, so a token with just a closing link tag behind it still
        // counts as the end.
        return token.end == shown.size() ? EmojiPlaceholder.substr(0, 1) : EmojiPlaceholder;
    });
}

std::u32string WithoutBlanks(std::u32string_view text) {
    std::u32string kept(text);
    std::erase_if(kept, IsBlank);
    return kept;
}

std::u32string DoReplaceRichText(std::u32string_view text) {
    std::u32string stripped = StripNestedTags(WithoutBlanks(text), ColorTag);
    for (const TagPattern& pattern : {SizeTag, BoldTag, ItalicTag}) stripped = StripTags(stripped, pattern);
    return stripped;
}

MarkupMeaning GetOutputTextInfo(std::u32string_view glyphOrderText, const EmojisByKey& emojis) {
    // A known token counts as one quad, an unknown one as three. At the end of the text just one
    // brace is laid out, and MeasureSpan() cuts off the excess.
    const std::u32string withPlaceholders = ReplaceTokens(glyphOrderText, [&](TextRange token) {
        return emojis.contains(token.In(glyphOrderText)) ? DrawnPlaceholder : EmojiPlaceholder;
    });
    const std::u32string onlyEmojiText = WithoutLinksAndUnderlines(glyphOrderText);
    // The tags of the other kind go first, as FindSpans() would count their characters as quads.
    return {.hrefInfos = FindSpans(StripTags(withPlaceholders, UnderLineTag), HrefTag),
            .underLineInfos = FindSpans(StripTags(withPlaceholders, HrefTag), UnderLineTag),
            .onlyEmojiText = ToUtf8(onlyEmojiText),
            .emojiDic = FindEmojis(onlyEmojiText, emojis)};
}

}  // namespace lumora
