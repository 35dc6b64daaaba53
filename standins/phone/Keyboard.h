#pragma once

#include <string>

#include "standins/phone/StandInJava.h"

namespace standin {

/// The soft keyboard with its input field. The game drives it through its Java class; the functions here are
/// what the player's fingers do.
class Keyboard {
public:
    explicit Keyboard(StandInJava& java);

    /// Inserts at the caret, while the keyboard shows.
    void Type(const std::string& typed);
    void PressActionButton() { isActionPressed = true; }
    void Touch(int x, int y);

private:
    enum class State { Unused, Visible, Done, Canceled };

    void SetText(const std::string& content);

    State state = State::Unused;
    std::u16string text;
    std::size_t caret = 0;
    bool isActionPressed = false;
    int touchX = 0;
    int touchY = 0;
};

}  // namespace standin
