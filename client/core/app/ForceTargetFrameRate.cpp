/*
 * Paces frames with a running due time that `OnStart` sets to the present and `SleepUntilDue`
 * moves on by one step per frame. The `Pace` routine calls it at the end of each frame and reads
 * `targetFrameRate` anew each time, so a change takes effect at once.
 */
#include "client/core/app/ForceTargetFrameRate.h"

#include "engine/device/Display.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int EngineFrameRate = 60;
/// A sleep may last longer than asked, so it ends this much early.
constexpr double WakeEarlySeconds = 0.01;

}  // namespace

void ForceTargetFrameRate::Describe(TypeBuilder<ForceTargetFrameRate>& type) {
    type.Field("targetFrameRate", &ForceTargetFrameRate::targetFrameRate, Stored | Scripted);
}

void ForceTargetFrameRate::OnStart() {
    Display::SetVerticalSync(false);
    FrameLoop::SetTargetFrameRate(EngineFrameRate);
    currentFrameTime = Time::RealNow();
    StartRoutine(Pace());
}

Routine ForceTargetFrameRate::Pace() {
    co_await EndOfFrame();
    while (true) {
        co_await EndOfFrame();
        if (targetFrameRate > 0) SleepUntilDue();
    }
}

// At 30 frames a second and a due time of 10.000, the next is 10.033. If it is now 10.010, the
// wait is 0.0133, cut to 0.013 seconds. If it is now 10.100, the lag exceeds one step, so the due
// time restarts at 10.100 and nothing sleeps. A smaller lag is kept and shortens the next sleep.
void ForceTargetFrameRate::SleepUntilDue() {
    const double step = 1.0 / targetFrameRate;
    const double now = Time::RealNow();
    currentFrameTime += step;
    if (now - currentFrameTime > step) currentFrameTime = now;
    const double wait = currentFrameTime - now - WakeEarlySeconds;
    if (wait > 0) Time::Sleep(std::trunc(wait * 1000) / 1000);
}

}  // namespace lumora
