/*
 * Runs the particle simulation without a scene or renderer and compares counts, positions and
 * looks with sums done by hand. Rig ties settings, simulation and emitter together: a test fills
 * in the settings, starts the simulation or emits directly, runs it in fixed steps, and reads the
 * particles. The last test leaves the simulation out and samples the points at which particles
 * start.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shapes.h"
#include "engine/particles/ParticleShapes.h"
#include "tests/support/Near.h"

namespace engine {
namespace {

// A power of two, so adding up steps is exact in floating point: half a second is exactly 32
// steps.
constexpr float Step = 1 / 64.0f;

struct Rig {
    ParticleSettings settings;
    // Settings are changed after this is built and must still take effect. They are declared first
    // because members are constructed in that order.
    ParticleSimulation simulation{settings};
    Emitter emitter;

    void Run(float seconds) {
        // Rounds up to whole steps: 0.1 seconds become 7 steps, as 6.4 do not fit.
        for (float time = 0; time < seconds; time += Step) simulation.Step(Step, emitter);
    }
    size_t Count() const { return simulation.Particles().size(); }
};

TEST(ParticleSimulation, EmitsByRateAndBurstAfterItsDelayAndWithinItsDuration) {
    Rig rig;
    rig.settings.main = {.duration = 1, .loop = false, .startDelay = 0.5f, .startLifetime = 2};
    rig.settings.emission = {.rateOverTime = 8, .bursts = {{0, 100}, {0.75f, 1000}}};
    // Above the 1108 particles expected at the peak, so the capacity does not distort the counts.
    rig.settings.main.maxParticles = 2000;
    rig.simulation.Start(1);

    // The delay fills the first half second. The next gives 8 * 0.5 = 4 by rate and 100 by burst.
    // By the third stretch the full second of emission is over, with 8 by rate and 1100 by bursts.
    // The last particles start at 1.5 seconds and live for 2, so at 3.75 none is left.
    const struct {
        float seconds;
        size_t count;
    } stretches[] = {{0.5f, 0}, {0.5f, 104}, {0.75f, 1108}, {2, 0}};
    for (auto [seconds, count] : stretches) {
        rig.Run(seconds);
        EXPECT_EQ(rig.Count(), count);
    }
    EXPECT_FALSE(rig.simulation.IsEmitting());
}

TEST(ParticleSimulation, ALoopRepeatsItsBurstsOnceALap) {
    Rig rig;
    rig.settings.main = {.duration = 0.3f};
    rig.settings.emission = {.rateOverTime = 0, .bursts = {{0, 1}}};
    rig.simulation.Start(1);
    rig.Run(1);
    // Laps begin at 0, 0.3, 0.6 and 0.9 seconds, each with a burst of one.
    EXPECT_EQ(rig.Count(), 4);
}

TEST(ParticleSimulation, AbsurdSettingsStayWithinTheCapacity) {
    // Even a duration that is zero or no number must neither hang nor stop the first burst, which
    // alone is enough to fill the capacity of 50.
    for (const float absurd : {Infinity, -Infinity, std::nanf(""), 1e30f, 0.0f}) {
        Rig rig;
        rig.settings.main = {.duration = absurd, .startSpeed = absurd, .maxParticles = 50};
        rig.settings.emission = {
            .rateOverTime = absurd, .rateOverDistance = absurd, .bursts = {{0, INT32_MAX}}};
        rig.settings.trails = {true, absurd};
        rig.simulation.Start(1);
        rig.Run(0.1f);
        EXPECT_EQ(rig.Count(), 50) << absurd;
    }
}

TEST(ParticleSimulation, WorldParticlesAreLeftAlongTheEmittersWay) {
    Rig rig;
    rig.settings.main = {.startSpeed = 0, .simulationSpace = ParticleSpace::World};
    rig.settings.emission = {.rateOverTime = 0, .rateOverDistance = 1};
    rig.simulation.Start(1);
    rig.emitter.position = {10, 0, 0};
    rig.Run(Step);
    EXPECT_EQ(rig.Count(), 0) << "being put in place after the start is no move";

    rig.emitter.position = {13, 0, 0};
    // Three units of way at one particle per unit give three, at x = 11, 12 and 13. They stay
    // there because their speed is 0 and they live in world space.
    rig.Run(Step);
    ASSERT_EQ(rig.Count(), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_THAT(rig.simulation.Particles()[index].position, Near(Vec3(11 + index, 0, 0)));
    }
}

/// One particle that starts along z at 2 units a second, after the first of its two seconds.
Particle AfterASecond(const std::function<void(ParticleSettings&)>& change) {
    Rig rig;
    rig.settings.main = {.startLifetime = 2, .startSpeed = 2};
    // Runs after the basic settings, so a case can add to them or override them.
    change(rig.settings);
    // Emits by hand without a start, so rate and bursts play no part.
    rig.simulation.Emit(1, rig.emitter);
    rig.Run(1);
    return rig.simulation.Particles()[0];
}

TEST(ParticleSimulation, EachModuleMovesAParticleAsItSays) {
    // Gravity gives half of -9.8 and a force of 4 gives 2, both as a * t * t / 2 after one second.
    // The added velocity turns (0, 0, 2) into (1, 2, 5), and the limits hold the speed at 0.5 or
    // 1. Steps of 1/64 can be off by about 4.9 / 64 = 0.08, which the tolerance of 0.1 allows for.
    const struct {
        const char* name;
        std::function<void(ParticleSettings&)> change;
        Vec3 position;
    } cases[] = {
        {"speed", [](auto&) {}, {0, 0, 2}},
        {"gravity", [](auto& s) { s.main.gravityModifier = 1; }, {0, -4.9f, 2}},
        {"velocity", [](auto& s) { s.velocityOverLifetime = {true, 1, 2, 3}; }, {1, 2, 5}},
        {"force", [](auto& s) { s.forceOverLifetime = {true, 4, 0, 0}; }, {2, 0, 2}},
        {"switched off", [](auto& s) { s.forceOverLifetime = {false, 4, 0, 0}; }, {0, 0, 2}},
        {"limit",
         [](auto& s) { s.limitVelocityOverLifetime = {.enabled = true, .limit = 0.5f}; },
         {0, 0, 0.5f}},
        {"axis limit", [](auto& s) { s.limitVelocityOverLifetime = {true, true, 9, 9, 9, 1}; }, {0, 0, 1}},
    };
    for (const auto& [name, change, position] : cases) {
        EXPECT_THAT(AfterASecond(change).position, Near(position, 0.1f)) << name;
    }
}

TEST(ParticleSimulation, AgeAndSpeedSetSizeRotationAndColour) {
    const Particle particle = AfterASecond([](ParticleSettings& settings) {
        // The particle is at half its life and moves at speed 2, so this curve gives 0.5 by age,
        // 0.25 over the speed range 0 to 8, and 0.5 over 0 to 4.
        const Curve rising = Curve::Linear(0, 0, 1, 1);
        settings.main.startSize = 3;
        settings.sizeOverLifetime = {true, ParticleValue::Along(rising)};
        settings.sizeBySpeed = {true, ParticleValue::Along(rising, 2), {0, 8}};
        settings.rotationOverLifetime = {true, 10};
        settings.rotationBySpeed = {true, ParticleValue::Along(rising, 100), {0, 4}};
        settings.colorOverLifetime = {true, {.alphaKeys = {{0, 1}, {1, 0}}}};
        settings.colorBySpeed = {true, {.colorKeys = {{0, Color::Black()}, {1, {1, 0, 0}}}}, {0, 8}};
    });
    // The start size times 0.5 by age, times 0.25 * 2 by speed.
    EXPECT_NEAR(particle.size, 3 * 0.5f * 0.5f, 1e-3);
    // One second at 10 by age and at 0.5 * 100 by speed; the two rates add up.
    EXPECT_NEAR(particle.rotation, 10 + 50, 1e-2);
    // Speed gives a quarter of full red and age gives half the alpha; the two colours are
    // multiplied.
    EXPECT_THAT(particle.color.AsVector(), Near(Vec4(0.25f, 0, 0, 0.5f)));
}

TEST(ParticleShapes, StartsFillTheirShape) {
    using enum ParticleShapeType;
    const MeshData square = QuadShape();
    // The bounds follow from each shape: the cone's round base is turned from the xy plane into
    // the xz plane, an arc of 90 leaves the quarter where x and y are positive, and a quad of side
    // 1 scaled by 4 reaches 2 each way.
    const struct {
        ParticleShape shape;
        Vec3 min;
        Vec3 max;
    } cases[] = {
        {{.type = Point}, {}, {}},
        {{.type = Sphere, .radius = 2}, Vec3(-2), Vec3(2)},
        {{.type = Cone, .radius = 2, .rotation = {90, 0, 0}}, {-2, 0, -2}, {2, 0, 2}},
        {{.type = Box, .boxSize = {2, 4, 6}}, {-1, -2, -3}, {1, 2, 3}},
        {{.type = Circle, .radius = 3, .arc = 90}, {}, {3, 3, 0}},
        {{.type = Mesh, .meshScale = 4}, {-2, -2, 0}, {2, 2, 0}},
    };
    Random random(7);
    for (const auto& [shape, min, max] : cases) {
        // Begins at a picked point and not at the origin, which would otherwise count as reached
        // without being picked.
        Bounds reached{PickStart(shape, &square, random).origin};
        for (int pick = 0; pick < 5000; ++pick) reached.Include(PickStart(shape, &square, random).origin);
        EXPECT_THAT(reached.Min(), Near(min, 0.15f)) << static_cast<int>(shape.type);
        EXPECT_THAT(reached.Max(), Near(max, 0.15f)) << static_cast<int>(shape.type);
    }
}

}  // namespace
}  // namespace engine
