#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Finds the tags and emoji tokens of a chat text. Such a text comes from other players, so no function here
/// reads any part of it more than a few times, however its tags are broken or nested.
namespace lumora {

/// A kind of tag. The argument is what stands between `opening` and the next ">", and has no white space.
struct TagPattern {
    enum class Argument { None, Optional, Required };

    std::u32string_view opening;
    Argument argument = Argument::None;
    std::u32string_view closing;
};

inline constexpr TagPattern HrefTag{U"<url=", TagPattern::Argument::Required, U"</url>"};
inline constexpr TagPattern UnderLineTag{U"<u", TagPattern::Argument::None, U"</u>"};
inline constexpr TagPattern ColorTag{U"<color", TagPattern::Argument::Optional, U"</color>"};
inline constexpr TagPattern SizeTag{U"<size", TagPattern::Argument::Optional, U"</size>"};
inline constexpr TagPattern BoldTag{U"<b", TagPattern::Argument::None, U"</b>"};
inline constexpr TagPattern ItalicTag{U"<i", TagPattern::Argument::None, U"</i>"};

/// A stretch of a text, from `start` up to `end`.
struct TextRange {
    size_t start = 0;
    size_t end = 0;

    std::u32string_view In(std::u32string_view text) const { return text.substr(start, end - start); }
};

struct TagMatch {
    TextRange whole;
    TextRange argument;
    TextRange inner;
};

/// From left to right, each opening tag with the first closing tag after it. Inner texts are not searched.
std::vector<TagMatch> FindTags(std::u32string_view text, const TagPattern& pattern);

/// The text without the tags that `FindTags` finds.
std::u32string StripTags(std::u32string_view text, const TagPattern& pattern);

/// What repeating `StripTags` until it finds nothing leaves, in one walk. As in the text generator, the
/// pieces on either side of a removed tag do not join into a new one.
std::u32string StripNestedTags(std::u32string_view text, const TagPattern& pattern);

/// ASCII letters and digits in braces, such as "{smile}".
std::vector<TextRange> FindEmojiTokens(std::u32string_view text);

}  // namespace lumora
