/*
 * Checks that the cost of particles grows about linearly: ten times as many may take at most 12
 * times as long. A simulation of the chosen size runs until births and deaths balance, and then
 * further frames of that same simulation are timed.
 */
#include "bench/support/Bench.h"
#include "engine/graphics/Mesh.h"
#include "engine/particles/ParticleGeometry.h"

namespace engine {
namespace {

/// Ten frames of a steady fountain: simulating, measuring and building the mesh.
double SecondsFor(int particles) {
    constexpr float Step = 1 / 60.0f;
    ParticleSettings settings;
    // A lifetime of 1 second and `particles` births a second keep about `particles` alive, half of
    // the cap.
    settings.main = {.startLifetime = 1, .gravityModifier = 1, .maxParticles = 2 * particles};
    settings.emission.rateOverTime = static_cast<float>(particles);
    settings.shape.type = ParticleShapeType::Cone;
    settings.colorOverLifetime = {true, {.alphaKeys = {{0, 1}, {1, 0}}}};
    settings.sizeOverLifetime = {true, ParticleValue::Along(Curve::Linear(0, 1, 1, 0))};

    ParticleSimulation simulation(settings);
    simulation.Start(1);
    MeshData mesh;
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            simulation.Step(Step, {});
            bench::DoNotOptimize(MeasureParticles(simulation, {}));
            mesh.Clear();
            AppendParticles(mesh, simulation.Particles(), {}, {});
        }
    };
    // 70 frames of 1/60 s last about 1.17 s, longer than a lifetime, so the first particles have
    // died by then. Of 10,000, the count may be off by 200.
    run(70);
    EXPECT_NEAR(simulation.Particles().size(), particles, particles / 50);
    return bench::BestSeconds([&] { run(10); });
}

TEST(Particles, CostInProportionToTheirNumber) {
    bench::AtMost("100,000 particles / 10,000", SecondsFor(100'000) / SecondsFor(10'000), 12);
}

}  // namespace
}  // namespace engine
