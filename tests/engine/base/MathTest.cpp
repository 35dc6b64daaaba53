/*
 * Fixes the conventions for rotations and the results for inputs without a natural answer.
 */
#include "engine/base/Math.h"

#include "tests/support/Near.h"

namespace engine {

TEST(Math, TurnsAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, Near(Axis::Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, Near(-Axis::Up));
    // Turning about z takes right to up, x takes up to forward and y takes forward to right.
    // Another order would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::Right, Near(Axis::Right));
}

TEST(Math, EulerAnglesComeBackBetween0And360) {
    // At 90 or 270 about x, the turns about y and z act on the same axis, and the whole turn is
    // read back as y.
    const struct {
        Vec3 given, read;
    } cases[] = {{{10, 20, 30}, {10, 20, 30}},
                 {{-10, -200, 0}, {350, 160, 0}},
                 {{90, 40, 0}, {90, 40, 0}},
                 {{-90, 40, 0}, {270, 40, 0}},
                 {{0, 360, 0}, {0, 0, 0}}};
    for (auto [given, read] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), Near(read, 0.01f));
}

TEST(Math, DegenerateDirectionsStillGiveRotations) {
    for (Vec3 forward : {Axis::Up, -Axis::Up, -Axis::Forward, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_THAT(LookRotation(forward) * Axis::Forward, Near(forward));
        // Opposite directions have no single axis between them, so one must be chosen.
        EXPECT_THAT(RotationBetween(-forward, forward) * -forward, Near(forward));
    }
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
}

TEST(Math, CastsToIntegersSaturate) {
    // A plain C++ cast of such values is undefined. Halves round to the even neighbour, so 2.5
    // gives 2.
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(1e30), INT32_MAX);
    EXPECT_EQ(FloorToInt(-Infinity), INT32_MIN);
    EXPECT_EQ(RoundToInt(2.5), 2);
}

}  // namespace engine
