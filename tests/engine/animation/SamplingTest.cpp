/*
 * Checks the sampling side of animation, from keys to vertices. Tracks are built as plain
 * aggregates and sampled before, between and after their keys. CountPassings is then fed
 * consecutive stretches of time, and Skin is run on three vertices with hand-made bone matrices.
 * The expected values are small enough to work out by hand.
 */
#include "engine/animation/Skinning.h"
#include "engine/animation/Track.h"
#include "engine/animation/WrapMode.h"
#include "engine/base/Error.h"
#include "tests/support/Near.h"

namespace engine {
namespace {

TEST(Track, InterpolatesBetweenItsKeysAndHoldsBeyondThem) {
    const std::vector<Vec4> plain{Vec4(2), Vec4(6)};
    // A cubic key takes three values: arriving tangent, value, leaving tangent. Halfway between
    // times 1 and 3 the curve gives 0.5*2 + 0.125*2*4 + 0.5*6 - 0.125*2*0 = 5. The two 9s are the
    // outermost tangents and must not show in a sample.
    const std::vector<Vec4> cubic{Vec4(9), Vec4(2), Vec4(4), Vec4(0), Vec4(6), Vec4(9)};
    const struct {
        TrackInterpolation interpolation;
        std::vector<Vec4> values;
        float middle;
    } cases[] = {{TrackInterpolation::Step, plain, 2},
                 {TrackInterpolation::Linear, plain, 4},
                 {TrackInterpolation::Cubic, cubic, 5}};
    for (const auto& [interpolation, values, middle] : cases) {
        const Track track{.interpolation = interpolation, .times = {1, 3}, .values = values};
        EXPECT_EQ(track.Sample(0).x, 2);
        EXPECT_EQ(track.Sample(2).x, middle);
        EXPECT_EQ(track.Sample(9).x, 6);
    }
}

TEST(Track, TurnsAlongTheShorterArc) {
    // A quaternion and its negation are the same rotation, so the minus sign leaves the end at 120
    // degrees but tempts a plain blend the long way round. A quarter of the way must be 30
    // degrees.
    const Track track{.channel = TrackChannel::Rotation,
                      .times = {0, 1},
                      .values = {AsKey(Quat()), -AsKey(FromEuler({0, 120, 0}))}};
    EXPECT_NEAR(AngleBetween(AsRotation(track.Sample(0.25f)), FromEuler({0, 30, 0})), 0, 0.1);
}

TEST(Track, RefusesKeysThatDoNotFit) {
    // In turn: no keys, fewer values than times, times that run backwards, a time that is not
    // finite, and a cubic key with one value instead of three.
    const Track bad[] = {{},
                         {.times = {0, 1}, .values = {Vec4()}},
                         {.times = {1, 0}, .values = {Vec4(), Vec4()}},
                         {.times = {Infinity}, .values = {Vec4()}},
                         {.interpolation = TrackInterpolation::Cubic, .times = {0}, .values = {Vec4()}}};
    for (const Track& track : bad) EXPECT_THROW(track.Validate(), Error);
}

TEST(WrapMode, CountsEachPassingOfAMomentOnceHoweverTheTimeIsCut) {
    using enum WrapMode;
    // The length is 2 throughout. Looping from 0 to 5 meets moment 0 at times 0, 2 and 4, but
    // moment 2 just at 2 and 4. PingPong meets 0.5 at 0.5, 3.5 and 4.5.
    const struct {
        WrapMode mode;
        float moment;
        double from, to;
        int passings;
    } cases[] = {{Once, 0, 0, 5, 1},     {Once, 1, 0, 5, 1},       {Once, 2, 0, 5, 1},
                 {Once, 0, 2, -1, 1},    {Loop, 0, 0, 5, 3},       {Loop, 2, 0, 5, 2},
                 {Loop, 0.5f, 0, 5, 3},  {Loop, 0.5f, 5, 0, 3},    {PingPong, 0, 0, 5, 2},
                 {PingPong, 2, 0, 5, 1}, {PingPong, 0.5f, 0, 5, 3}};
    for (auto [mode, moment, from, to, passings] : cases) {
        // Neighbouring steps share a boundary. Ten steps over 0 to 5 put boundaries right on 0.5,
        // 2 and 2.5, where a moment could be counted twice or missed.
        for (const int steps : {1, 10, 37}) {
            const auto at = [&](int step) { return from + (to - from) * step / steps; };
            int counted = 0;
            for (int step = 0; step < steps; ++step)
                counted += CountPassings(moment, at(step), at(step + 1), 2, mode);
            EXPECT_EQ(counted, passings) << static_cast<int>(mode) << " at " << moment << " in " << steps;
        }
    }
}

TEST(Skinning, BlendsBonesByWeightAndLeavesUnknownOnesAtRest) {
    const MeshData source{.positions = {Axis::Up, Axis::Up, Axis::Up},
                          .normals = {Axis::Up, Axis::Up, Axis::Up},
                          .boneIndices = {{1}, {0, 1}, {0, 7}},
                          .boneWeights = {{1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {0.25f, 0.75f, 0, 0}}};
    // Bone 0 moves by 4 along z, and bone 1 turns up into right and doubles it. The second vertex
    // is thus half of (0, 1, 4) plus half of (2, 0, 0), which is (1, 0.5, 2). Index 7 has no
    // matrix, so its share of 0.75 stays at (0, 1, 0) and the third vertex ends at (0, 1, 1).
    const Mat4 bones[] = {glm::translate(Mat4(), {0, 0, 4}), Compose({}, FromEuler({0, 0, -90}), Vec3(2))};
    MeshData posed;
    Skin(source, bones, posed);
    EXPECT_THAT(posed.positions,
                testing::ElementsAre(Near(Vec3(2, 0, 0)), Near(Vec3(1, 0.5f, 2)), Near(Vec3(0, 1, 1))));
    // The normal turns with the bone but stays at length one in spite of the scale of 2.
    EXPECT_THAT(posed.normals[0], Near(Axis::Right));
}

}  // namespace
}  // namespace engine
