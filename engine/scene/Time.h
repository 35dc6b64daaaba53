#pragma once

#include "engine/reflect/Object.h"

namespace engine {

/// The one clock, in seconds. Game time stands still within a frame and follows the time scale; real time
/// runs on. Main thread only, but for `RealNow`.
class Time {
public:
    static void Describe(TypeBuilder<Time>& type);

    /// Game time at the start of this frame, or of this fixed step.
    static double Now();
    /// Game time since the last frame; inside a fixed step, `FixedDelta`.
    static float Delta();
    /// As `Now` and `Delta`, without the time scale.
    static double UnscaledNow();
    static float UnscaledDelta();
    /// Real time since the process started. Any thread.
    static double RealNow();
    /// 0 before the first frame.
    static int FrameCount();

    static float Scale();
    /// Takes effect from the next frame. Held between 0 and 100.
    static void SetScale(float scale);
    static float FixedDelta();
    static void SetFixedDelta(float seconds);

    /// Makes every frame last this long in game time, however long it really took. 0 ends that.
    static void SetFrameStep(float seconds);

    /// Stops real time. From then on it moves only through `Advance`, which is how tests step.
    static void UseManualClock();
    static void Advance(double seconds);
    /// Blocks the calling thread for that much real time, at most an hour, or until a quit is asked for. A
    /// manual clock is advanced instead.
    static void Sleep(double seconds);

private:
    friend class FrameLoop;

    static void BeginFrame();
    /// False when the fixed steps have caught up with the frame.
    static bool NextFixedStep();
};

}  // namespace engine
