#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The keys of a keyboard. Letters, digits and function keys each form an unbroken run.
enum class Key {
    None,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    // clang-format on
    Count
};

/// The enumerator's own name ("W", "Digit1", "LeftShift"); empty for a value that is no key.
std::string_view KeyName(Key key);

/// The key of that name, in any letter case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
