/*
 * Times culling followed by two sorts, one on each side of the LastOpaque queue, in a scene that
 * only grows. Ten times the renderers may cost at most 15 times as much.
 */
#include <random>

#include "bench/support/Bench.h"
#include "tests/support/stage/TestStage.h"

namespace engine {
namespace {

TEST(Pipeline, CullingAndSortingGrowWithTheRenderers) {
    TestStage stage;
    const Ref<Material> materials[] = {FlatMaterial(Paint::Red), SeeThroughMaterial(Paint::Green)};
    std::mt19937 random(8);
    std::uniform_real_distribution<float> across(-2, 2), along(0, 80);
    VisibleSet visible;

    const auto secondsFor = [&](size_t count) {
        while (Drawable::Listed().size() < count) {
            stage.AddQuad(materials[random() % 2], {across(random), across(random), along(random)}, 0.01f);
        }
        const double seconds = bench::BestSeconds(
            [&] {
                visible.CullFor(*stage.camera);
                bench::DoNotOptimize(visible.Sorted({.maxQueue = RenderQueue::LastOpaque}));
                bench::DoNotOptimize(visible.Sorted(
                    {.minQueue = RenderQueue::LastOpaque + 1, .order = DrawOrder::Transparent}));
            },
            20);
        // About a quarter of the quads must be in view, such as 2,500 of 10,000 give or take 250,
        // so that both sizes cull a like share.
        EXPECT_NEAR(visible.Items().size(), count / 4, count / 40);
        return seconds;
    };
    // This needs its own statement before the larger count: secondsFor only adds quads, and C++
    // does not fix which operand of a division is evaluated first.
    const double few = secondsFor(10'000);
    bench::AtMost("culling and sorting 100,000 renderers / 10,000", secondsFor(100'000) / few, 15);
}

}  // namespace
}  // namespace engine
