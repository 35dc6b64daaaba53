#include "engine/base/Pattern.h"

#include <re2/re2.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

std::size_t NextCharacter(std::string_view text, std::size_t at) {
    do {
        ++at;
    } while (at < text.size() && (text[at] & 0xC0) == 0x80);
    return at;
}

}  // namespace

Pattern::Pattern(std::string_view expression) {
    RE2::Options options;
    options.set_dot_nl(true);
    options.set_log_errors(false);
    compiled = std::make_shared<const RE2>(expression, options);
    if (!compiled->ok()) throw Error("malformed pattern \"{}\": {}", expression, compiled->error());
}

bool Pattern::MatchesWhole(std::string_view text) const {
    return RE2::FullMatch(text, *compiled);
}

std::optional<PatternMatch> Pattern::Find(std::string_view text, std::size_t from) const {
    if (from > text.size()) return std::nullopt;
    const int groupCount = compiled->NumberOfCapturingGroups() + 1;
    std::vector<re2::StringPiece> groups(static_cast<std::size_t>(groupCount));
    if (!compiled->Match(text, from, text.size(), RE2::UNANCHORED, groups.data(), groupCount))
        return std::nullopt;

    PatternMatch match;
    match.position = static_cast<std::size_t>(groups.front().data() - text.data());
    for (const auto& group : groups) match.groups.emplace_back(group.data(), group.size());
    return match;
}

std::vector<PatternMatch> Pattern::FindAll(std::string_view text) const {
    std::vector<PatternMatch> matches;
    std::size_t from = 0;
    while (auto match = Find(text, from)) {
        from = match->groups.front().empty() ? NextCharacter(text, match->position) : match->End();
        matches.push_back(std::move(*match));
    }
    return matches;
}

}  // namespace engine
