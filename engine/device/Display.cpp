/*
 * Holds the process's one drawing surface in a variant: nothing, an off-screen context or a
 * window. `Open` builds a window at once but only records the off-screen mode, for which
 * `RequireContext` builds the context later. Events and buffer swaps concern a window alone and do
 * nothing otherwise.
 */
#include "engine/device/Display.h"

#include <cstdlib>
#include <variant>

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/device/OffScreenContext.h"
#include "engine/device/Window.h"

namespace engine {
namespace {

DisplayMode displayMode = DisplayMode::NoDraw;
bool verticalSync = false;

using Surface = std::variant<std::monostate, OffScreenContext, Window>;

Surface& TheSurface() {
    return Immortal<Surface>();
}

template <class Kind, class... Args>
void MakeSurface(const Args&... args) {
    TheSurface().emplace<Kind>(args...);
    // Registered after the driver's own handlers, so that it runs while the driver is still whole.
    std::atexit([] { TheSurface().emplace<std::monostate>(); });
}

}  // namespace

void Display::Open(DisplayMode mode, const std::string& title) {
    if (mode == displayMode) return;
    if (HasContext()) throw Error("The display mode cannot change once something has been drawn");
    // Comes before the mode is stored: if the window's constructor throws, the old mode stays,
    // `HasContext` is still false and `Open` can be called again.
    if (mode == DisplayMode::Window) MakeSurface<Window>(title);
    displayMode = mode;
}

DisplayMode Display::Mode() {
    return displayMode;
}

void Display::RequireContext() {
    if (HasContext()) return;
    if (!CanDraw()) throw Error("There is no GPU to use while drawing is switched off");
    MakeSurface<OffScreenContext>();
}

bool Display::HasContext() {
    return std::holds_alternative<OffScreenContext>(TheSurface()) ||
           std::holds_alternative<Window>(TheSurface());
}

void Display::PollEvents() {
    if (Window* window = std::get_if<Window>(&TheSurface())) window->PollEvents();
}

void Display::SwapBuffers() {
    if (Window* window = std::get_if<Window>(&TheSurface())) window->SwapBuffers(verticalSync);
}

void Display::SetVerticalSync(bool wait) {
    // Only stored here; it takes effect with the next `SwapBuffers`.
    verticalSync = wait;
}

}  // namespace engine
