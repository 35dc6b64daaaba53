/*
 * Checks when the display makes its context, what a failed opening leaves behind, and how the safe
 * area is clamped. Display state is static, so the first test relies on nothing having opened a
 * display before it.
 */
#include "engine/device/Display.h"

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Screen.h"

namespace engine {
namespace {

TEST(Display, MakesItsOffScreenContextOnFirstNeedAndThenKeepsItsMode) {
    EXPECT_THROW(Display::RequireContext(), Error) << "drawing starts switched off";
    // Opening only chooses the mode; the context is made by RequireContext, after which another
    // mode is refused.
    Display::Open(DisplayMode::OffScreen);
    EXPECT_FALSE(Display::HasContext());

    Display::RequireContext();
    EXPECT_TRUE(Display::HasContext());
    EXPECT_THROW(Display::Open(DisplayMode::NoDraw), Error);
}

TEST(Display, SaysSoWhenThereIsNowhereToShowAWindow) {
    // Without these variables no display server can be found.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_THROW(Display::Open(DisplayMode::Window), Error);
    EXPECT_FALSE(Display::CanDraw() || Display::HasContext());

    Clipboard::SetText("仍然可用");
    EXPECT_EQ(Clipboard::Text(), "仍然可用");
}

TEST(Screen, ItsSafeAreaStaysWithinIt) {
    Screen::SetSize(800, 600);
    EXPECT_THROW(Screen::SetSize(0, 600), Error);
    Screen::SetSafeInsets(10, 20, 30, 40);
    // The insets come off both sides: 800 - 10 - 30 = 760 and 600 - 20 - 40 = 540.
    EXPECT_EQ(Screen::SafeArea(), (Rect{10, 20, 760, 540}));
    // A negative inset counts as 0. The two 500s exceed the height of 600, so the area shrinks to
    // 0 instead of turning negative.
    Screen::SetSafeInsets(-5, 500, 0, 500);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 500, 800, 0}));
}

}  // namespace
}  // namespace engine
