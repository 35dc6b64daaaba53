#pragma once

#include <string>

#include "engine/base/Signal.h"

namespace engine {

enum class DisplayMode {
    NoDraw,     ///< Nothing is drawn and no GL is needed.
    OffScreen,  ///< Drawn into memory; needs neither a display nor a GPU.
    Window,
};

/// The window, or what stands in its place, and the one OpenGL ES context of the process. Main thread only.
class Display {
public:
    /// Chooses the mode, which is NoDraw until then. A window opens at once, at the size of the `Screen`; the
    /// off-screen context is made on first need. Throws when no window opens, or when a context of another
    /// mode already exists.
    static void Open(DisplayMode mode, const std::string& title = "Lumora");
    static DisplayMode Mode();
    static bool CanDraw() { return Mode() != DisplayMode::NoDraw; }

    /// Makes the context unless it exists. Throws when the system has none to give.
    static void RequireContext();
    static bool HasContext();

    /// Hands what happened at the window to `Input`, `Screen` and the signals below.
    static void PollEvents();
    /// Shows what was drawn into the window's own frame buffer.
    static void SwapBuffers();

    /// Whether showing a frame waits for the monitor; off by default.
    static void SetVerticalSync(bool wait);

    /// The user closed the window.
    static inline Signal<> closeRequested;
    /// The window was minimised (true) or restored (false): a desktop's way of sending the game to the back.
    static inline Signal<bool> hiddenChanged;
};

}  // namespace engine
