#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/device/Key.h"

namespace engine {

enum class MouseButton { Left, Right, Middle };

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen. It is listed for the last time in the frame in which it ends.
struct Touch {
    int fingerId = 0;
    Vec2 position{};  ///< Pixels from the bottom left of the screen.
    Vec2 delta{};     ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;
};

/// One step of typing: either a piece of text, or a key that went down or repeated.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// What the player does in this frame. Main thread only.
///
/// The window, the input player and tests all feed it through the `Inject` functions. Injected events are
/// queued and take effect when a frame begins. A button, key or finger changes at most once per frame, so a
/// tap shorter than a frame is still seen as a press and then, a frame later, a release.
///
/// As on a phone, the first finger also moves the pointer and holds its left button.
class Input {
public:
    /// Pixels from the bottom left of the screen.
    static Vec2 PointerPosition();
    /// True until the mouse is used, and again from the next touch.
    static bool PointerIsFinger();
    static bool IsMouseHeld(MouseButton button);
    static bool WasMousePressed(MouseButton button);
    static bool WasMouseReleased(MouseButton button);
    /// Notches turned in this frame; y is positive away from the player.
    static Vec2 WheelDelta();

    /// In the order in which the fingers came down.
    static std::span<const Touch> Touches();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);
    /// What was typed in this frame, in order.
    static std::span<const Keystroke> Keystrokes();

    /// "Horizontal" and "Vertical" (-1, 0 or 1, from the arrows and W, A, S, D), "Mouse X" and "Mouse Y" (a
    /// tenth per pixel) and "Mouse ScrollWheel" (a tenth per notch). Throws for any other name.
    static float Axis(std::string_view name);
    /// "Jump" (Space), "Submit" (Enter) and "Cancel" (Escape). Throws for any other name.
    static bool IsButtonHeld(std::string_view name);
    static bool WasButtonPressed(std::string_view name);
    /// Makes all keys, and so their axes and buttons, read as untouched for the rest of this frame.
    static void ResetAxes();

    static void InjectMouseMove(Vec2 position);
    static void InjectMouseButton(MouseButton button, bool down);
    static void InjectWheel(Vec2 notches);
    /// An event for a finger that has not begun is dropped.
    static void InjectTouch(int fingerId, TouchPhase phase, Vec2 position);
    /// A key that is already down repeats: it is a keystroke again, but no new press.
    static void InjectKey(Key key, bool down);
    static void InjectText(std::string text);

    /// Forgets the last frame's changes and applies the queued events. The frame loop calls it first.
    static void BeginFrame();
};

}  // namespace engine
