#pragma once

#include "engine/base/Math.h"

namespace engine {

/// An X server of the test's own (Xvfb), on which this process's window opens and a real mouse clicks
/// (xdotool). Like the window, the server lasts until the process ends.
class VirtualDisplay {
public:
    /// Sets the screen's size and opens the window, which covers the display. Throws when the server does not
    /// start.
    VirtualDisplay(int width, int height);

    /// At a point of the engine's screen. The click arrives in a later frame.
    void Click(Vec2 point) const;
};

}  // namespace engine
