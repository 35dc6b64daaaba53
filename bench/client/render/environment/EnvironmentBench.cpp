/*
 * Measures how grass culling scales, and that still grass and a stack of clouds stay cheap. The
 * grass timing builds fields of different counts but equal density, so that the same amount is in
 * view and only the total differs. The other tests let a scene settle, then count dispatches, draw
 * calls and allocations.
 */
#include "bench/support/Bench.h"
#include "client/render/environment/sky/CloudsVolume.h"
#include "tests/client/render/environment/GrassField.h"

namespace lumora {
namespace {

constexpr int Frames = 200;

/// A field of the same density and leaf size whatever its count. The camera draws no layer, so what is timed
/// is the culling and not the drawing.
double SecondsToCull(EnvironmentStage& stage, int count) {
    constexpr float PerSquareMetre = 4;
    constexpr float LeafEdge = 4;
    // Half the side of a square that holds the count at four per square metre. 100,000 positions
    // need 25,000 square metres, so the reach is about 79; 1,000,000 give 250.
    const float reach = std::sqrt(static_cast<float>(count) / PerSquareMetre) / 2;
    // The number of halvings from the whole field to a leaf, rounded up. A reach of 79 gives
    // log2(39.5), about 5.3, so the depth is 6 and the half size below is 2 * 64 = 128, which
    // covers the field.
    const int depth = CeilToInt(std::log2(2 * reach / LeafEdge));
    const auto grass =
        AddGrass(stage, ScatteredPositions(count, reach), std::ldexp(LeafEdge / 2, depth), depth);
    // Less than the reach of both fields, so neither edge limits what the camera sees.
    grass->SetMaxDistance(60);
    stage.camera->cullingMask = 0;

    const double seconds = bench::BestSeconds([&] {
        for (int frame = 0; frame < Frames; ++frame) {
            // Turns 1.8 degrees a frame, one full circle in 200 frames, so no two frames of a run
            // share a view.
            stage.UsePerspective({0, 2, 0}, {10, frame * 360.0f / Frames, 0});
            stage.Step();
        }
    });
    EXPECT_GT(grass->m_visibleIDList.size(), 5000u);
    // The next field is timed on the same stage and must not be culled together with this one.
    grass->Owner().Destroy();
    return seconds;
}

TEST(GrassBench, CullingCostsWhatIsInViewNotWhatExists) {
    EnvironmentStage stage;
    const double small = SecondsToCull(stage, 100'000);
    bench::AtMost("grass culling, 1,000,000 positions / 100,000", SecondsToCull(stage, 1'000'000) / small, 2);
}

TEST(GrassBench, AStillCameraCostsNoCulling) {
    EnvironmentStage stage;
    stage.UsePerspective({0, 2, -10});
    AddGrass(stage, ScatteredPositions(1000, 20), 20, 3);
    // The first frames may cull and allocate; only the settled state is counted.
    stage.StepFrames(3);

    int dispatches = 0;
    const std::size_t allocations = bench::CountAllocations([&] {
        for (int frame = 0; frame < Frames; ++frame) dispatches += stage.Draw().dispatches;
    });
    bench::AtMost("grass cullings with a still camera", dispatches, 0);
    bench::AtMost("allocations in frames of still grass", static_cast<double>(allocations), 0);
}

TEST(CloudsBench, TheStackIsOneDraw) {
    EnvironmentStage stage;
    stage.Add<CloudsVolume>([](CloudsVolume& clouds) {
        clouds.volumeSamples = 40;
        clouds.quadMesh = Mesh::Quad();
        clouds.cloudsMaterial = FlatMaterial(Paint::White);
        // Lets the 40 slices, which share a mesh and a material, go out as one draw call.
        clouds.cloudsMaterial->instancing = true;
    });
    stage.StepFrames(Frames);  // The driver compiles some of its own code only after a few frames.

    bench::AtMost("draw calls for 40 cloud slices", Graphics::LastFrame().drawCalls, 1);
    bench::AtMost("allocations in frames of clouds",
                  static_cast<double>(bench::CountAllocations([&] { stage.StepFrames(Frames); })), 0);
    EXPECT_THAT(stage.Center(), LooksLike(Paint::White));
}

}  // namespace
}  // namespace lumora
