#pragma once

namespace engine {

/// A line feed, carriage return, tab or space: the characters that get no glyph.
bool IsBlank(char32_t character);

/// Whether a line may end between the two: after a blank or a hyphen, and around any Chinese, Japanese or
/// Korean character, but never before closing punctuation or after opening punctuation.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
