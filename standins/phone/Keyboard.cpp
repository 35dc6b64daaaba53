/*
 * Keeps the state of a soft keyboard that the game polls through a Java class. The game opens it
 * with a text and then asks for the text, the state and the touch position, while Type, Touch and
 * PressActionButton change them from the player's side. Closing or cancelling keeps the text, so
 * it can still be read afterwards.
 */
#include "standins/phone/Keyboard.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace standin {

Keyboard::Keyboard(StandInJava& java) {
    java.Class("com.talvik.keyboard.AndroidKeyboard")
        .Method("open",
                [this](const Arguments& arguments) {
                    SetText(arguments.Text(0));
                    state = State::Visible;
                    isActionPressed = false;
                })
        .Method("close", [this] { state = State::Done; })
        .Method("cancel", [this] { state = State::Canceled; })
        .Method("isVisible", [this] { return state == State::Visible; })
        .Method("isDone", [this] { return state == State::Done; })
        .Method("isCanceled", [this] { return state == State::Canceled; })
        .Method("getText", [this] { return engine::ToUtf8(text); })
        .Method("clearInputField", [this] { SetText(""); })
        .Method("isActionPress", [this] { return isActionPressed; })
        .Method("updateActionPress",
                [this](const Arguments& arguments) { isActionPressed = arguments.Get<bool>(0); })
        .Method("getTouchX", [this] { return touchX; })
        .Method("getTouchY", [this] { return touchY; })
        .Method("clearTouchPosition", [this] { Touch(0, 0); })
        .Method("updateEditIndex", [this](const Arguments& arguments) {
            // Keeps the caret within the text, which the insertion in Type relies on. With five
            // units of text, 9 becomes 5 and -3 becomes 0.
            caret = std::min<std::size_t>(std::max(arguments.Get<int>(0), 0), text.size());
        });
}

void Keyboard::Type(const std::string& typed) {
    if (state != State::Visible) return;
    // The caret counts UTF-16 units, so an emoji outside the basic plane moves it by two.
    const std::u16string units = engine::ToUtf16(typed);
    text.insert(caret, units);
    caret += units.size();
}

void Keyboard::Touch(int x, int y) {
    touchX = x;
    touchY = y;
}

void Keyboard::SetText(const std::string& content) {
    text = engine::ToUtf16(content);
    caret = text.size();
}

}  // namespace standin
