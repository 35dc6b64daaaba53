#include "client/ui/emoji/TagScanner.h"

#include <algorithm>
#include <optional>
#include <queue>

namespace lumora {
namespace {

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view WideSpaces = U"\x85\u00a0\u1680\u2028\u2029\u202f\u205f\u3000";
    if (character < 0x80) return character == U' ' || (character >= U'\t' && character <= U'\r');
    return (character >= 0x2000 && character <= 0x200A) || WideSpaces.find(character) != WideSpaces.npos;
}

bool IsTokenCharacter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
           (character >= U'0' && character <= U'9');
}

/// The first opening tag at or after `from`, with its ">".
std::optional<TextRange> FindOpening(std::u32string_view text, size_t from, const TagPattern& pattern) {
    using enum TagPattern::Argument;
    for (size_t start = text.find(pattern.opening, from); start != text.npos;) {
        const size_t argumentStart = start + pattern.opening.size();
        size_t end = argumentStart;
        if (pattern.argument != None) {
            while (end < text.size() && text[end] != U'>' && !IsWhiteSpace(text[end])) ++end;
        }
        const bool lacksArgument = pattern.argument == Required && end == argumentStart;
        if (end < text.size() && text[end] == U'>' && !lacksArgument) return TextRange{start, end + 1};
        // An opening within the argument would fail at the same character.
        start = text.find(pattern.opening, end);
    }
    return std::nullopt;
}

/// The ranges must be in order and apart.
std::u32string Without(std::u32string_view text, const std::vector<TextRange>& ranges) {
    std::u32string kept;
    kept.reserve(text.size());
    size_t done = 0;
    for (const TextRange& range : ranges) {
        kept += text.substr(done, range.start - done);
        done = range.end;
    }
    kept += text.substr(done);
    return kept;
}

/// All the repeated passes at once. Each pass sees the tags that the earlier ones left, so an opening tag
/// goes to the first pass that holds none, and a closing tag to the first pass that holds one.
class StripPasses {
public:
    bool HoldsOpening() const { return !holding.empty(); }

    void Open(TextRange tag) {
        if (idle.empty()) {
            idle.push(held.size());
            held.emplace_back();
        }
        held[MoveFirst(idle, holding)] = tag;
    }

    /// The opening tag that goes with the closing one.
    TextRange Close() { return held[MoveFirst(holding, idle)]; }

private:
    using Passes = std::priority_queue<size_t, std::vector<size_t>, std::greater<>>;

    static size_t MoveFirst(Passes& from, Passes& to) {
        const size_t pass = from.top();
        from.pop();
        to.push(pass);
        return pass;
    }

    std::vector<TextRange> held;  ///< By pass.
    Passes idle;
    Passes holding;
};

}  // namespace

std::vector<TagMatch> FindTags(std::u32string_view text, const TagPattern& pattern) {
    std::vector<TagMatch> matches;
    size_t from = 0;
    while (const std::optional<TextRange> opening = FindOpening(text, from, pattern)) {
        const size_t closing = text.find(pattern.closing, opening->end);
        if (closing == text.npos) break;
        from = closing + pattern.closing.size();
        matches.push_back({.whole = {opening->start, from},
                           .argument = {opening->start + pattern.opening.size(), opening->end - 1},
                           .inner = {opening->end, closing}});
    }
    return matches;
}

std::u32string StripTags(std::u32string_view text, const TagPattern& pattern) {
    std::vector<TextRange> tags;
    for (const TagMatch& match : FindTags(text, pattern)) {
        tags.push_back({match.whole.start, match.inner.start});
        tags.push_back({match.inner.end, match.whole.end});
    }
    return Without(text, tags);
}

std::u32string StripNestedTags(std::u32string_view text, const TagPattern& pattern) {
    std::vector<TextRange> tags;
    StripPasses passes;
    std::optional<TextRange> opening = FindOpening(text, 0, pattern);
    for (size_t start = text.find(pattern.closing); start != text.npos;) {
        const TextRange closing{start, start + pattern.closing.size()};
        for (; opening && opening->end <= closing.start; opening = FindOpening(text, opening->end, pattern)) {
            passes.Open(*opening);
        }
        if (passes.HoldsOpening()) {
            tags.push_back(passes.Close());
            tags.push_back(closing);
            // What looked like an opening tag had only borrowed the ">" of this one.
            if (opening && opening->start < closing.end) opening = FindOpening(text, closing.end, pattern);
        }
        start = text.find(pattern.closing, closing.end);
    }
    std::ranges::sort(tags, {}, &TextRange::start);
    return Without(text, tags);
}

std::vector<TextRange> FindEmojiTokens(std::u32string_view text) {
    std::vector<TextRange> tokens;
    for (size_t start = text.find(U'{'); start != text.npos;) {
        size_t end = start + 1;
        while (end < text.size() && IsTokenCharacter(text[end])) ++end;
        if (end > start + 1 && end < text.size() && text[end] == U'}') tokens.push_back({start, end + 1});
        start = text.find(U'{', end);
    }
    return tokens;
}

}  // namespace lumora
