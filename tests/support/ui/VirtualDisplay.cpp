/*
 * Starts an Xvfb server, points this process at it through the environment and opens the engine's
 * window there. The variables are set before `Display::Open`, since the window has to find the new
 * server.
 */
#include "tests/support/ui/VirtualDisplay.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/device/Display.h"
#include "engine/device/Screen.h"

namespace engine {
namespace {

/// Starts a server that ends with this process, and returns the number of the display that it chose.
std::string StartServer(const std::string& screen) {
    int channel[2];
    if (pipe(channel) != 0) throw Error("No pipe for Xvfb");
    const std::string descriptor = std::to_string(channel[1]);
    if (fork() == 0) {
        // The setting survives `execlp`, so it holds for Xvfb itself.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
               "tcp", nullptr);
        _exit(1);
    }
    // While this process held the writing end, the read below would never see the end of the pipe
    // if Xvfb died without a number.
    close(channel[1]);
    std::string number;
    for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) number += digit;
    close(channel[0]);
    if (number.empty()) throw Error("Xvfb did not start");
    return number;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    setenv("DISPLAY", (":" + StartServer(fmt::format("{}x{}x24", width, height))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    Screen::SetSize(width, height);
    Display::Open(DisplayMode::Window);
}

void VirtualDisplay::Click(Vec2 point) const {
    // xdotool counts y from the top and the engine from the bottom: on a screen 600 high, y = 0
    // becomes 599.
    const std::string command =
        fmt::format("xdotool mousemove {} {} click 1", ToInt(point.x), Screen::Height() - 1 - ToInt(point.y));
    if (std::system(command.c_str()) != 0) throw Error("\"{}\" failed", command);
}

}  // namespace engine
