/*
 * Turns injected events into an input state that holds still for a whole frame. The `Inject`
 * functions only queue; `BeginFrame` clears the last frame's changes and applies events from the
 * front of the queue until one has to wait. The queries read the resulting state, so an event
 * injected during a frame shows in the next one at the earliest. Touches also drive the pointer
 * and the left button, which the mouse shares.
 */
#include "engine/device/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <variant>
#include <vector>

#include "engine/base/Error.h"

namespace engine {
namespace {

constexpr size_t MouseButtonCount = 3;
constexpr float AxisPerStep = 0.1f;

/// Anything that is either down or up.
struct Switch {
    bool held = false;
    bool changed = false;

    // A change stays marked until the next frame, and setting the state it already has marks
    // nothing, so a repeating key is not pressed anew.
    void Set(bool down) {
        changed = changed || held != down;
        held = down;
    }
    bool Pressed() const { return held && changed; }
    bool Released() const { return !held && changed; }
};

struct MouseMoveEvent {
    Vec2 position;
};
struct MouseButtonEvent {
    MouseButton button;
    bool down;
};
struct WheelEvent {
    Vec2 notches;
};
struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};
struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string text;
};
using Event = std::variant<MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent, KeyEvent, TextEvent>;

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

// A NaN let into the pointer would also spoil the delta of the next move, which is measured from
// it.
bool IsUsable(Vec2 value) {
    return std::isfinite(value.x) && std::isfinite(value.y);
}

size_t IndexOf(MouseButton button) {
    const auto index = static_cast<size_t>(button);
    if (index >= MouseButtonCount) throw Error("There is no mouse button {}", static_cast<int>(button));
    return index;
}

size_t IndexOf(Key key) {
    if (KeyName(key).empty()) throw Error("There is no key {}", static_cast<int>(key));
    return static_cast<size_t>(key);
}

/// Each `Apply` returns false when its event would hide a change of this frame, and so has to wait.
struct InputState {
    std::deque<Event> queue;
    Vec2 pointer{};
    Vec2 pointerDelta{};
    Vec2 wheel{};
    bool pointerIsFinger = true;
    // Hides the keys from the queries without altering the switches, so a key held throughout
    // reads as held again in the next frame. Keystrokes are not hidden.
    bool keysMuted = false;
    std::array<Switch, MouseButtonCount> buttons;
    std::array<Switch, static_cast<size_t>(Key::Count)> keys;
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;

    // Held buttons and keys, the pointer and the fingers still down carry over; only what
    // describes a change is cleared. Fingers that ended are removed here, after being listed for
    // one frame.
    void ForgetChanges() {
        pointerDelta = wheel = Vec2{};
        keysMuted = false;
        keystrokes.clear();
        for (Switch& button : buttons) button.changed = false;
        for (Switch& key : keys) key.changed = false;
        std::erase_if(touches, [](const Touch& touch) { return IsOver(touch.phase); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = Vec2{};
        }
    }

    bool Apply(const MouseMoveEvent& event) {
        // Keeps the pointer where a click happened for the whole frame. Of a queued press, move
        // and release, the press applies in one frame, and the move and release in the next.
        if (std::ranges::any_of(buttons, &Switch::changed)) return false;
        pointerDelta += event.position - pointer;
        pointer = event.position;
        pointerIsFinger = false;
        return true;
    }

    bool Apply(const MouseButtonEvent& event) {
        Switch& button = buttons[IndexOf(event.button)];
        if (button.changed) return false;
        button.Set(event.down);
        pointerIsFinger = false;
        return true;
    }

    bool Apply(const WheelEvent& event) {
        wheel += event.notches;
        return true;
    }

    // Moves of one finger add up within a frame: from x 10 to 14 and then 20 gives a delta of 10.
    // An ending may join such moves, but after a beginning or an ending the finger's next event
    // waits a frame. An event for an unlisted finger that is not a beginning is used up without
    // effect.
    bool Apply(const TouchEvent& event) {
        auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            if (event.phase == TouchPhase::Began) touches.push_back({event.fingerId, event.position});
        } else if (touch->phase == TouchPhase::Began || IsOver(touch->phase)) {
            return false;
        } else {
            touch->delta += event.position - touch->position;
            touch->position = event.position;
            touch->phase = IsOver(event.phase) ? event.phase : TouchPhase::Moved;
        }
        FollowFirstFinger();
        return true;
    }

    bool Apply(const KeyEvent& event) {
        Switch& key = keys[IndexOf(event.key)];
        // Only a real change blocks, so several repeats of a key held since an earlier frame can
        // apply in one frame, each adding a keystroke.
        if (key.changed) return false;
        key.Set(event.down);
        if (event.down) keystrokes.push_back({event.key, {}});
        return true;
    }

    bool Apply(const TextEvent& event) {
        keystrokes.push_back({Key::None, event.text});
        return true;
    }

    void FollowFirstFinger() {
        // After a dropped event there may be no finger at all, and the pointer then stays with the
        // mouse.
        if (touches.empty()) return;
        pointer = touches.front().position;
        // This is the finger's own delta, not the distance from the old pointer, so when another
        // finger becomes the first, the pointer jumps but no large movement is reported.
        pointerDelta = touches.front().delta;
        pointerIsFinger = true;
        // The left button is released only when the last finger has lifted, not when the first one
        // has.
        const bool anyDown =
            std::ranges::any_of(touches, [](const Touch& touch) { return !IsOver(touch.phase); });
        buttons[IndexOf(MouseButton::Left)].Set(anyDown);
    }
};

InputState& State() {
    static InputState state;
    return state;
}

Switch KeySwitch(Key key) {
    // Looked up before the muting is considered, so an invalid key throws in either case.
    const Switch& current = State().keys[IndexOf(key)];
    return State().keysMuted ? Switch{} : current;
}

float HeldAmount(Key key, Key alternative) {
    return Input::IsKeyHeld(key) || Input::IsKeyHeld(alternative) ? 1.0f : 0.0f;
}

Key KeyOfButton(std::string_view name) {
    if (name == "Jump") return Key::Space;
    if (name == "Submit") return Key::Enter;
    if (name == "Cancel") return Key::Escape;
    throw Error("There is no input button \"{}\"", name);
}

}  // namespace

Vec2 Input::PointerPosition() {
    return State().pointer;
}

bool Input::PointerIsFinger() {
    return State().pointerIsFinger;
}

bool Input::IsMouseHeld(MouseButton button) {
    return State().buttons[IndexOf(button)].held;
}

bool Input::WasMousePressed(MouseButton button) {
    return State().buttons[IndexOf(button)].Pressed();
}

bool Input::WasMouseReleased(MouseButton button) {
    return State().buttons[IndexOf(button)].Released();
}

Vec2 Input::WheelDelta() {
    return State().wheel;
}

std::span<const Touch> Input::Touches() {
    return State().touches;
}

bool Input::IsKeyHeld(Key key) {
    return KeySwitch(key).held;
}

bool Input::WasKeyPressed(Key key) {
    return KeySwitch(key).Pressed();
}

bool Input::WasKeyReleased(Key key) {
    return KeySwitch(key).Released();
}

std::span<const Keystroke> Input::Keystrokes() {
    return State().keystrokes;
}

float Input::Axis(std::string_view name) {
    // Opposite directions cancel out: Right and A held together give 1 - 1 = 0, while Right and D
    // together still count as 1.
    if (name == "Horizontal") return HeldAmount(Key::Right, Key::D) - HeldAmount(Key::Left, Key::A);
    if (name == "Vertical") return HeldAmount(Key::Up, Key::W) - HeldAmount(Key::Down, Key::S);
    if (name == "Mouse X") return State().pointerDelta.x * AxisPerStep;
    if (name == "Mouse Y") return State().pointerDelta.y * AxisPerStep;
    if (name == "Mouse ScrollWheel") return State().wheel.y * AxisPerStep;
    throw Error("There is no input axis \"{}\"", name);
}

bool Input::IsButtonHeld(std::string_view name) {
    return IsKeyHeld(KeyOfButton(name));
}

bool Input::WasButtonPressed(std::string_view name) {
    return WasKeyPressed(KeyOfButton(name));
}

// Lasts until the next `BeginFrame` and covers keys only; the mouse axes keep their values.
void Input::ResetAxes() {
    State().keysMuted = true;
}

void Input::InjectMouseMove(Vec2 position) {
    if (IsUsable(position)) State().queue.push_back(MouseMoveEvent{position});
}

void Input::InjectMouseButton(MouseButton button, bool down) {
    // Invalid buttons are dropped here, because `IndexOf` would otherwise throw in `BeginFrame`
    // with the event still at the front of the queue. A negative value becomes a huge one in the
    // cast and fails the test too.
    if (static_cast<size_t>(button) < MouseButtonCount)
        State().queue.push_back(MouseButtonEvent{button, down});
}

void Input::InjectWheel(Vec2 notches) {
    if (IsUsable(notches)) State().queue.push_back(WheelEvent{notches});
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vec2 position) {
    if (IsUsable(position)) State().queue.push_back(TouchEvent{fingerId, phase, position});
}

void Input::InjectKey(Key key, bool down) {
    // The name test matches the one in `IndexOf`, so a queued key cannot make `BeginFrame` throw.
    if (key != Key::None && !KeyName(key).empty()) State().queue.push_back(KeyEvent{key, down});
}

void Input::InjectText(std::string text) {
    State().queue.push_back(TextEvent{std::move(text)});
}

// An event leaves the queue only once it has been applied. The first that must wait also holds
// back everything behind it, even for other keys or fingers, which keeps the events in the order
// they were injected.
void Input::BeginFrame() {
    InputState& state = State();
    state.ForgetChanges();
    const auto apply = [&](const auto& event) { return state.Apply(event); };
    while (!state.queue.empty() && std::visit(apply, state.queue.front())) state.queue.pop_front();
}

}  // namespace engine
