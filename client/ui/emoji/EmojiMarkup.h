#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

/// What a chat text with `{smile}`, `<url=target>link</url>` and `<u>underline</u>` means, in terms of the
/// glyphs that a text generator makes of it. A glyph is a code point that is no blank and no tag.
namespace lumora {

/// Holds the room of one emoji while a text is laid out.
inline constexpr std::u32string_view EmojiPlaceholder = U"{{{";

/// The cell of one emoji, in the atlas's texture coordinates.
struct EmojiInfo {
    float x = 0;
    float y = 0;
    float size = 0;
    size_t len = EmojiPlaceholder.size();  ///< The glyphs that its square replaces.
};

/// By token, braces included.
using EmojisByKey = std::map<std::u32string, EmojiInfo, std::less<>>;
/// By the first glyph of the placeholder.
using EmojisByGlyph = std::map<size_t, EmojiInfo>;

/// A link or an underlined span.
struct HrefInfo {
    int startIndex = 0;  ///< The first and the last vertex of its quads in the finished mesh.
    int endIndex = 0;
    std::string name;                 ///< The target of a link.
    std::vector<engine::Rect> boxes;  ///< One for each line, in the label's space.
    engine::Color color;
    std::string text;  ///< What a link shows, without blanks.
};

struct MarkupMeaning {
    std::vector<HrefInfo> hrefInfos;
    std::vector<HrefInfo> underLineInfos;
    std::string onlyEmojiText;  ///< A character for each glyph, but with the emoji tokens as written.
    EmojisByGlyph emojiDic;
};

/// The text that is laid out: without link and underline tags, and with a placeholder for each token. A token
/// that ends the text gets a single brace, which cannot wrap.
std::u32string PlaceholderText(std::u32string_view text);

std::u32string WithoutBlanks(std::u32string_view text);

/// The text without blanks and without the tags for colour, size, bold and italic.
std::u32string DoReplaceRichText(std::u32string_view text);

/// `glyphOrderText` is the text less what the generator makes no glyphs for. The spans have no boxes yet.
MarkupMeaning GetOutputTextInfo(std::u32string_view glyphOrderText, const EmojisByKey& emojis);

}  // namespace lumora
