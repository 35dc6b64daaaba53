/*
 * Checks that effects cost nothing beyond their drawing: steady frames allocate nothing, and
 * inactive render steps add no draw calls.
 */
#include "bench/support/Bench.h"
#include "tests/client/render/AllEffects.h"

namespace lumora {
namespace {

TEST_F(AllEffects, ASteadyFrameAllocatesNothing) {
    Switch(UINT32_MAX);
    StepFrames(10);
    // Shows that the effects really draw, or a count of zero allocations would prove little.
    ASSERT_GT(Draw().blits, 30);
    bench::AtMost("allocations in 100 frames with every effect on",
                  static_cast<double>(bench::CountAllocations([&] { StepFrames(100); })), 0);
}

TEST_F(AllEffects, AnInactiveStepCostsNoPass) {
    Switch(UINT32_MAX);
    // Taking the steps out gives the baseline. They must draw more once they are back, so that the
    // comparison after switching them off means something.
    const std::vector<Ref<RenderStep>> steps = std::exchange(renderer->steps, {});
    const int withoutSteps = Draw().drawCalls;
    renderer->steps = steps;
    ASSERT_GT(Draw().drawCalls, withoutSteps);

    for (const Ref<RenderStep>& step : steps) step->active = false;
    bench::AtMost("draws of 11 inactive steps", Draw().drawCalls - withoutSteps, 0);
}

}  // namespace
}  // namespace lumora
