/*
 * Checks that the cost of a scene does not follow its size: idle components must hardly slow a
 * frame, and finding or destroying 500 objects must take about as long among 100,000 as among
 * 1,000. Each test measures the small scene first and then enlarges or refills the same one.
 */
#include "bench/support/Bench.h"
#include "tests/support/TestScene.h"

namespace engine {
namespace {

// Overrides no callback, so a frame has nothing to call on it.
struct Idle : Component {};

struct Busy : Component {
    int updates = 0;
    void OnUpdate() override { ++updates; }
};

constexpr int Batch = 500;

/// The seconds to find, and then to destroy, a batch of objects that are spread among `count`.
std::pair<double, double> FindAndDestroyAmong(TestScene& scene, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(scene.Add("Object" + std::to_string(i))->Name());
    double finding = Infinity;
    double destroying = Infinity;
    for (int round = 0; round < 20; ++round) {
        std::vector<Ref<SceneObject>> found(Batch);
        const auto nameOf = [&](int i) -> const std::string& {
            // Spreads the batch evenly: the stride is 2 for 1,000 objects and 200 for 100,000,
            // where the last index is 99,800. A count below Batch would give a stride of 0 and the
            // same name each time.
            return names[i * static_cast<size_t>(count / Batch)];
        };
        finding = std::min(finding, bench::Seconds([&] {
                               for (int i = 0; i < Batch; ++i) found[i] = SceneObject::Find(nameOf(i));
                           }));
        destroying = std::min(destroying, bench::Seconds([&] {
                                  for (const auto& object : found) object->Destroy();
                                  // Freeing is timed with the destroying, so work put off until
                                  // then is counted too.
                                  Object::FreeDestroyed();
                              }));
        // Puts the same names back, untimed, so that the next round again searches among `count`
        // objects.
        for (int i = 0; i < Batch; ++i) scene.Add(nameOf(i));
    }
    // Empties the scene for the next call, which uses the same names from Object0 on.
    for (const std::string& name : names) SceneObject::Find(name)->Destroy();
    scene.Step();
    return {finding, destroying};
}

}  // namespace

TEST(Scene, IdleComponents) {
    TestScene scene;
    // Gives the frame some real work, so that the ratio is not taken against an almost empty one.
    for (int i = 0; i < 100; ++i) scene.Add<Busy>();
    const auto frames = [&] { scene.StepFrames(5000); };
    const double without = bench::BestSeconds(frames);
    for (int i = 0; i < 100000; ++i) scene.Add<Idle>();
    bench::AtMost("scene: a frame with 100,000 more components without per-frame callbacks / without",
                  bench::BestSeconds(frames) / without, 1.1);
}

TEST(Scene, FindingAndDestroying) {
    TestScene scene;
    const auto few = FindAndDestroyAmong(scene, 1000);
    const auto many = FindAndDestroyAmong(scene, 100000);
    bench::AtMost("scene: finding by name among 100,000 objects / among 1,000", many.first / few.first, 3);
    bench::AtMost("scene: destroying among 100,000 objects / among 1,000", many.second / few.second, 3);
}

}  // namespace engine
