/*
 * Feeds raw events into the input system and checks what a game sees frame by frame. Injected
 * events wait until BeginFrame, which applies as many as one frame can show and leaves the rest
 * for later frames. The state is static and shared by the tests, and queries between two
 * BeginFrame calls describe the same frame.
 */
#include "engine/device/Input.h"

#include <gtest/gtest.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

TEST(Input, AClickShorterThanAFrameIsAPressAndThenAReleaseWhereItHappened) {
    Input::InjectMouseMove({10, 20});
    Input::InjectMouseButton(MouseButton::Left, true);
    // A press and a release in one frame would hide each other, so the release waits for the
    // second frame. The later move waits behind it, which keeps the pointer at the place of the
    // click until the third.
    Input::InjectMouseButton(MouseButton::Left, false);
    Input::InjectMouseMove({500, 500});

    Input::BeginFrame();
    EXPECT_TRUE(Input::WasMousePressed(MouseButton::Left));
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasMouseReleased(MouseButton::Left));
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    Input::BeginFrame();
    EXPECT_FALSE(Input::WasMouseReleased(MouseButton::Left));
    EXPECT_EQ(Input::PointerPosition(), Vec2(500, 500));
}

TEST(Input, FingersKeepTheirOrderAndTheFirstDrivesThePointer) {
    // Finger 3 never began, so its move is ignored and two touches remain.
    Input::InjectTouch(3, TouchPhase::Moved, {9, 9});
    Input::InjectTouch(7, TouchPhase::Began, {1, 1});
    Input::InjectTouch(2, TouchPhase::Began, {50, 50});
    // The finger still shows as Began in this frame. Its move counts in the next one, as 4 - 1 = 3
    // and 5 - 1 = 4.
    Input::InjectTouch(7, TouchPhase::Moved, {4, 5});
    Input::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].fingerId, 7);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::WasMousePressed(MouseButton::Left));

    Input::InjectTouch(2, TouchPhase::Ended, {50, 50});
    Input::BeginFrame();
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(3, 4));
    // A lifted finger stays listed for one frame so that its end can be seen, and is gone in the
    // next.
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::PointerPosition(), Vec2(4, 5));

    Input::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // Without new events a finger that is still down becomes Stationary.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::IsMouseHeld(MouseButton::Left));
}

TEST(Input, KeysMakeAxesAndButtonsUntilTheyAreReset) {
    for (Key key : {Key::W, Key::Left, Key::Space}) Input::InjectKey(key, true);
    Input::InjectWheel({0, 2});
    Input::BeginFrame();
    EXPECT_EQ(Input::Axis("Vertical"), 1);
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    // Each wheel step counts 0.1 on this axis.
    EXPECT_FLOAT_EQ(Input::Axis("Mouse ScrollWheel"), 0.2f);
    EXPECT_TRUE(Input::WasButtonPressed("Jump"));
    EXPECT_THROW(Input::Axis("Sideways"), Error);
    EXPECT_THROW(Input::IsKeyHeld(static_cast<Key>(-5)), Error);

    // The reset silences keys that are still down only until the next frame, where W drives the
    // axis again.
    Input::ResetAxes();
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_FALSE(Input::WasButtonPressed("Jump"));
    Input::BeginFrame();
    EXPECT_EQ(Input::Axis("Vertical"), 1);
}

TEST(Input, ARepeatingKeyTypesAgainButIsPressedOnce) {
    Input::InjectKey(Key::Backspace, true);
    Input::BeginFrame();
    Input::InjectText("好");
    // A second key down without a key up is a repeat: it adds a keystroke but no new press.
    Input::InjectKey(Key::Backspace, true);
    Input::BeginFrame();

    EXPECT_FALSE(Input::WasKeyPressed(Key::Backspace));
    // Text and keys share one list in the order of their arrival, so an editor can apply them one
    // after the other.
    ASSERT_EQ(Input::Keystrokes().size(), 2u);
    EXPECT_EQ(Input::Keystrokes()[0].text, "好");
    EXPECT_EQ(Input::Keystrokes()[1].key, Key::Backspace);
}

}  // namespace
}  // namespace engine
