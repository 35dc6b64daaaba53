#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// How a character is drawn.
struct TextStyle {
    Color32 color;
    int size = 0;  ///< 0: the size of the label.
    bool bold = false;
    bool italic = false;
};

struct StyledCharacter {
    char32_t character = 0;
    TextStyle style;
};

/// Every character of a UTF-8 text in one style. What is malformed becomes U+FFFD.
std::vector<StyledCharacter> StylePlainText(std::string_view text, const TextStyle& style);

/// Reads the tags `<b>`, `<i>`, `<size=24>` and `<color=#ff8000>`. A tag without its partner is shown as it
/// is written, and a value that makes no sense changes nothing. The time is linear, whatever the text.
std::vector<StyledCharacter> StyleRichText(std::string_view text, const TextStyle& base);

/// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common name such as "red".
std::optional<Color32> ParseColor(std::string_view text);

}  // namespace engine
