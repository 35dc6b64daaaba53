/*
 * Converts between keys and their names through one table whose index is the enumerator's number.
 * The static assertion compares only the number of entries, so a new key must also be put at the
 * same position in the enum and in the table.
 */
#include "engine/device/Key.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace engine {
namespace {

// clang-format off
constexpr std::string_view KeyNames[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Enter", "Escape", "Tab", "Backspace", "Delete", "Home", "End", "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
};
// clang-format on
static_assert(std::size(KeyNames) == static_cast<size_t>(Key::Count));

// The parameters are unsigned because `std::tolower` is undefined for negative values other than
// EOF, which a plain `char` may hold.
bool SameLetter(unsigned char left, unsigned char right) {
    return std::tolower(left) == std::tolower(right);
}

}  // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    // A negative value turns into a huge index, so this one comparison rejects it along with
    // `Key::Count`.
    return index < std::size(KeyNames) ? KeyNames[index] : std::string_view();
}

std::optional<Key> KeyNamed(std::string_view name) {
    // Starts at 1 so that "None" counts as no key. Lengths must match too: "f1" finds `F1` and not
    // `F10`.
    for (size_t index = 1; index < std::size(KeyNames); ++index) {
        if (std::ranges::equal(name, KeyNames[index], SameLetter)) return static_cast<Key>(index);
    }
    return std::nullopt;
}

}  // namespace engine
