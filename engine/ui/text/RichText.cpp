/*
 * Turns UTF-8 text into a list of characters that each carry their own style. For rich text the
 * tags are read and paired over the whole text first; a second pass then walks the pairs in order,
 * copies the text between them and updates the style at each tag. Tag values are views into the
 * decoded text, which therefore has to outlive the tags.
 */
#include "engine/ui/text/RichText.h"

#include <array>

#include "engine/base/Text.h"

namespace engine {
namespace {

enum TagKind { BoldTag, ItalicTag, SizeTag, ColorTag, TagKindCount };

// Indexed by TagKind, so the order has to match the enum.
constexpr std::array<std::u32string_view, TagKindCount> TagNames = {U"b", U"i", U"size", U"color"};

struct NamedColor {
    std::string_view name;
    Color32 color;
};

constexpr NamedColor NamedColors[] = {
    {"black", {0, 0, 0}},       {"white", {255, 255, 255}}, {"grey", {128, 128, 128}},
    {"red", {255, 0, 0}},       {"green", {0, 128, 0}},     {"lime", {0, 255, 0}},
    {"blue", {0, 0, 255}},      {"yellow", {255, 255, 0}},  {"cyan", {0, 255, 255}},
    {"magenta", {255, 0, 255}}, {"orange", {255, 165, 0}},  {"purple", {128, 0, 128}},
    {"brown", {165, 42, 42}},
};

struct Tag {
    size_t start = 0;
    size_t end = 0;  ///< One past the ">".
    TagKind kind = BoldTag;
    bool closes = false;
    bool paired = false;
    std::u32string_view value;
};

// Gives nothing when no known tag begins at `start`. For "<size=24>" at 0 the search stops at
// index 8, the inside is "size=24", the value is "24" and the end is 9.
std::optional<Tag> ReadTag(std::u32string_view text, size_t start) {
    // Stopping at the next "<" is what keeps the search linear.
    const size_t last = text.find_first_of(U"<> \t\r\n", start + 1);
    if (last == text.npos || text[last] != U'>') return std::nullopt;
    std::u32string_view inside = text.substr(start + 1, last - start - 1);
    const bool closes = inside.starts_with(U'/');
    if (closes) inside.remove_prefix(1);

    for (TagKind kind : {BoldTag, ItalicTag, SizeTag, ColorTag}) {
        if (!inside.starts_with(TagNames[kind])) continue;
        std::u32string_view value = inside.substr(TagNames[kind].size());
        const bool takesValue = !closes && (kind == SizeTag || kind == ColorTag);
        // Bold, italic and closing tags must match to the last letter: "<black>" begins with "b"
        // but leaves "lack", so it is not taken for a bold tag.
        if (!value.empty() && !takesValue) continue;
        if (value.starts_with(U'=')) value.remove_prefix(1);
        return Tag{start, last + 1, kind, closes, false, value};
    }
    return std::nullopt;
}

// Each closing tag takes the nearest open tag of its own kind. The kinds wait in separate lists,
// so the overlapping "<b><i></b></i>" gives two pairs. Tags come back in text order, and one left
// without a partner is dropped here, which leaves its characters to be copied as plain text.
std::vector<Tag> PairedTags(std::u32string_view text) {
    std::vector<Tag> tags;
    std::array<std::vector<size_t>, TagKindCount> open;
    for (size_t at = text.find(U'<'); at != text.npos; at = text.find(U'<', at + 1)) {
        std::optional<Tag> tag = ReadTag(text, at);
        if (!tag) continue;
        std::vector<size_t>& waiting = open[tag->kind];
        if (!tag->closes) {
            // The tag itself is added further down, so the present size is the index it will have.
            waiting.push_back(tags.size());
        } else if (!waiting.empty()) {
            tags[waiting.back()].paired = tag->paired = true;
            waiting.pop_back();
        }
        tags.push_back(*tag);
    }
    std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
    return tags;
}

/// The style in force, with what each open tag replaced.
class StyleStack {
public:
    explicit StyleStack(const TextStyle& base) : current(base), baseAlpha(base.color.a) {}

    const TextStyle& Current() const { return current; }

    void Apply(const Tag& tag) {
        std::vector<TextStyle>& earlier = replaced[tag.kind];
        if (tag.closes) {
            // There is an entry to go back to because the tags come in pairs, opening first. Only
            // the field of this kind is restored: after "<b><i></b>" the text is still italic.
            Take(tag.kind, earlier.back());
            earlier.pop_back();
        } else {
            earlier.push_back(current);
            Take(tag.kind, Asked(tag));
        }
    }

private:
    TextStyle Asked(const Tag& tag) const {
        // Bold and italic are set whatever the tag is, since Take copies only the field that
        // belongs to the tag's kind.
        TextStyle asked{current.color, current.size, true, true};
        if (tag.kind == SizeTag) {
            // An empty optional compares less than any number, so this one test turns away both
            // unreadable and non-positive sizes.
            if (const auto size = ParseInt(ToUtf8(tag.value)); size > 0) asked.size = *size;
        } else if (tag.kind == ColorTag) {
            if (const auto color = ParseColor(ToUtf8(tag.value))) {
                asked.color = *color;
                // The tag's alpha is scaled by that of the base style, not of the enclosing tag,
                // so nested colours do not fade further. With 128 for both, 128 * 128 / 255 gives
                // 64.
                asked.color.a = static_cast<uint8_t>(color->a * baseAlpha / 255);
            }
        }
        return asked;
    }

    void Take(TagKind kind, const TextStyle& from) {
        if (kind == BoldTag) current.bold = from.bold;
        if (kind == ItalicTag) current.italic = from.italic;
        if (kind == SizeTag) current.size = from.size;
        if (kind == ColorTag) current.color = from.color;
    }

    TextStyle current;
    int baseAlpha;
    std::array<std::vector<TextStyle>, TagKindCount> replaced;
};

void Append(std::vector<StyledCharacter>& styled, std::u32string_view characters, const TextStyle& style) {
    for (char32_t character : characters) styled.push_back({character, style});
}

}  // namespace

std::vector<StyledCharacter> StylePlainText(std::string_view text, const TextStyle& style) {
    std::vector<StyledCharacter> styled;
    styled.reserve(text.size());
    Append(styled, ToUtf32(text), style);
    return styled;
}

std::vector<StyledCharacter> StyleRichText(std::string_view text, const TextStyle& base) {
    const std::u32string decoded = ToUtf32(text);
    const std::u32string_view characters = decoded;
    std::vector<StyledCharacter> styled;
    styled.reserve(characters.size());
    StyleStack styles(base);
    size_t done = 0;
    // For "a<b>c</b>" this copies "a", goes on at 4 in bold, copies "c" and goes on at 9, where
    // nothing is left for the last Append.
    for (const Tag& tag : PairedTags(characters)) {
        Append(styled, characters.substr(done, tag.start - done), styles.Current());
        styles.Apply(tag);
        done = tag.end;
    }
    Append(styled, characters.substr(done), styles.Current());
    return styled;
}

std::optional<Color32> ParseColor(std::string_view text) {
    for (const NamedColor& named : NamedColors) {
        if (EqualsIgnoreCase(text, named.name)) return named.color;
    }
    if (!text.starts_with('#')) return std::nullopt;
    const std::string_view written = text.substr(1);
    // Short forms have each digit doubled, and six digits get an opaque alpha: "#f80" becomes
    // "ff8800" and then "ff8800ff". Other lengths do not come to four bytes and are refused below.
    const size_t repeats = written.size() <= 4 ? 2 : 1;
    std::string digits;
    for (char digit : written) digits.append(repeats, digit);
    if (digits.size() == 6) digits += "ff";
    const std::optional<std::string> bytes = FromHex(digits);
    if (!bytes || bytes->size() != 4) return std::nullopt;
    const auto channel = [&](size_t index) { return static_cast<uint8_t>((*bytes)[index]); };
    return Color32{channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace engine
