#pragma once

#include <functional>

#include "engine/base/Signal.h"

namespace engine {

class Component;

/// The places in a frame at which the engine's systems do their work, in their order.
enum class FramePhase {
    Input,      ///< First of all, before the messages from other threads and the starts.
    Physics,    ///< In each fixed step, after `OnFixedUpdate`.
    Animation,  ///< After the updates and the routines.
    Effects,    ///< After the late updates.
    UiLayout,
    Drawing,
    EndOfFrame,  ///< After the end-of-frame routines, before destroyed objects are freed.
};

/// Runs frames. An error in a callback or a listener is logged, and the next one runs. Whoever owns the
/// process calls `RunFrame` until a quit is asked for, paces the frames, and ends with `Shutdown`.
class FrameLoop {
public:
    static void RunFrame();

    static Signal<>& Phase(FramePhase phase);

    /// Runs `work` on the main thread at the start of the next frame. Any thread.
    static void Post(std::function<void()> work);

    /// Asks for an orderly end after this frame. Safe in a signal handler.
    static void Quit();
    static bool IsQuitting();

    /// Tells the enabled components that the application has gone to or come from the background.
    static void SetPaused(bool paused);

    /// The frames per second that the game asks for; 0 or less leaves it to the program.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Calls `OnApplicationQuit`, destroys the scene, raises `ShuttingDown`, and destroys the assets.
    static void Shutdown();
    /// Where a system stops its threads and lets go of what it holds.
    static Signal<>& ShuttingDown();

private:
    static void Broadcast(const std::function<void(Component&)>& notify);
};

}  // namespace engine
