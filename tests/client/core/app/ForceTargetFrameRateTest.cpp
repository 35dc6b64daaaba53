/*
 * Checks how long the pacer sleeps after a frame's work, and that it does not sleep when the rate
 * is 0.
 */
#include "client/core/app/ForceTargetFrameRate.h"

#include <gtest/gtest.h>

#include "tests/support/TestScene.h"

namespace lumora {

using namespace engine;

TEST(ForceTargetFrameRate, SleepsUntilJustBeforeTheFrameIsDueAndNeverCatchesUp) {
    TestScene scene;
    const auto pacer = scene.Add<ForceTargetFrameRate>();
    scene.Step();
    // At 30 a frame lasts 33.3 ms, so 10 ms of work and 13 of sleep end about 10 ms early; the
    // overrun of the row before shortens nothing.
    const struct {
        float rate;
        double work, sleep;
    } frames[] = {{30, 0.1, 0}, {30, 0.01, 0.013}, {0, 0.001, 0}};
    for (auto [rate, work, sleep] : frames) {
        pacer->targetFrameRate = rate;
        const double start = Time::RealNow();
        scene.Step(work);
        EXPECT_NEAR(Time::RealNow() - start - work, sleep, 1e-6) << "after " << work << " s";
    }
}

}  // namespace lumora
