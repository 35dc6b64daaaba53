#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace engine {

/// One match of a pattern. Its groups point into the text that was searched.
struct PatternMatch {
    std::size_t position = 0;  ///< Bytes before the match.
    std::vector<std::string_view>
        groups;  ///< The whole match, then each group; empty where one took no part.

    std::size_t End() const { return position + groups.front().size(); }
};

/// A regular expression over UTF-8 in RE2's syntax, in which "." also matches a line break. A search takes
/// linear time and bounded stack, so it is safe on what other players write. Usable from any thread.
class Pattern {
public:
    /// Throws when the expression is malformed.
    explicit Pattern(std::string_view expression);

    bool MatchesWhole(std::string_view text) const;

    /// The first match that starts at or after byte `from`.
    std::optional<PatternMatch> Find(std::string_view text, std::size_t from = 0) const;

    /// The matches from left to right; they do not overlap.
    std::vector<PatternMatch> FindAll(std::string_view text) const;

private:
    std::shared_ptr<const re2::RE2> compiled;
};

}  // namespace engine
