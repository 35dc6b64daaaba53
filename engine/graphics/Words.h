#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The blank-separated words of a directive in a shader or material file, up to a `//` comment.
std::vector<std::string_view> SplitWords(std::string_view text);
std::optional<float> WordAsNumber(std::string_view word);
/// Throws unless the word is a whole number within the limits.
int WordAsInteger(std::string_view word, int lowest, int highest);

}  // namespace engine
