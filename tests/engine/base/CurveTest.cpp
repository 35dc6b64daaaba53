/*
 * Pins down curves, colour gradients and random numbers, mostly at their edges: outside the keys,
 * without any keys, on infinite or undefined times, and at the ends of ranges.
 */
#include "engine/base/Curve.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/ColorGradient.h"
#include "engine/base/Random.h"

namespace engine {
namespace {

TEST(Curve, FollowsItsTangents) {
    // A key is time, value, arriving slope and leaving slope. These are the values and slopes of
    // time cubed at 1 and 3, and a cubic through them has to match it everywhere between.
    const Curve cubic{.keys = {{1, 1, 3, 3}, {3, 27, 27, 27}}};
    for (const float time : {1.0f, 1.5f, 2.0f, 2.9f, 3.0f})
        EXPECT_NEAR(cubic.Evaluate(time), time * time * time, 1e-4);

    // An infinite leaving slope holds the value until the next key is reached.
    const Curve step{.keys = {{0, 5, 0, Infinity}, {1, 9}}};
    EXPECT_EQ(step.Evaluate(0.99f), 5);
    EXPECT_EQ(step.Evaluate(1), 9);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Curve, WrapsOutsideItsKeys) {
    // The line climbs from 0 at time 1 to 20 at time 3. Looping takes 0.5 to 2.5, which gives 15,
    // and PingPong mirrors it to 1.5, which gives 5.
    const struct {
        CurveWrap wrap;
        float before, after;
    } cases[] = {{CurveWrap::Clamp, 0, 20}, {CurveWrap::Loop, 15, 5}, {CurveWrap::PingPong, 5, 15}};
    for (const auto& [wrap, before, after] : cases) {
        Curve curve = Curve::Linear(1, 0, 3, 20);
        curve.preWrap = wrap;
        EXPECT_NEAR(curve.Evaluate(0.5f), before, 1e-4);
        // Just preWrap is set so far, so times past the end still clamp.
        EXPECT_EQ(curve.Evaluate(3.5f), 20);
        curve.postWrap = wrap;
        EXPECT_NEAR(curve.Evaluate(3.5f), after, 1e-4);
        EXPECT_TRUE(std::isfinite(curve.Evaluate(Infinity)));
        EXPECT_EQ(curve.Evaluate(std::nanf("")), 0);
    }
}

TEST(ColorGradient, BlendsColourAndAlphaApart) {
    const ColorGradient gradient{{{0.25f, {1, 0, 0}}, {0.75f, {0, 0, 1}}}, {{0, 0}, {1, 1}}};
    // Before its first key the colour stays red while alpha, with keys of its own, has already
    // reached 0.125.
    EXPECT_EQ(gradient.Evaluate(0.125f), (Color{1, 0, 0, 0.125f}));
    EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(9), (Color{0, 0, 1, 1}));
    EXPECT_EQ(ColorGradient().Evaluate(0), Color::White());
}

TEST(Random, RepeatsWithItsSeedAndKeepsToItsRanges) {
    Random random(7);
    const float first = random.Value();
    std::set<int> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        seen.insert(random.Range(-1, 2));
        // The span of this range does not fit a 32-bit int, and the upper end stays excluded. The
        // float range below is given in reverse and must still lie between 3 and 5.
        EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
        EXPECT_NEAR(random.Range(5.0f, 3.0f), 4, 1);
        EXPECT_NEAR(glm::length(random.OnUnitSphere()), 1, 1e-5);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    random.Seed(7);
    EXPECT_EQ(random.Value(), first);
}

}  // namespace
}  // namespace engine
