/*
 * Checks that random switching of effects leaves as many GL objects as before.
 */
#include "tests/client/render/AllEffects.h"

#include <random>

namespace lumora {
namespace {

TEST_F(AllEffects, AThousandFramesOfSwitchingLeaveNoGlObjectBehind) {
    const auto countAtRest = [&] {
        Switch(0);
        StepFrames(100);
        return GlObject::Count();
    };
    // Programs are compiled at first use and then kept.
    Switch(UINT32_MAX);
    Step();
    const int before = countAtRest();

    std::mt19937 random(8);
    int most = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        Switch(random());
        Step();
        most = std::max(most, GlObject::Count());
    }
    // Shows that the frames did create objects, so the equal counts below mean something.
    EXPECT_GT(most, before);
    EXPECT_EQ(countAtRest(), before);
}

}  // namespace
}  // namespace lumora
