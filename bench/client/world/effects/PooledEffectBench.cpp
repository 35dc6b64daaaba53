/*
 * Checks that an effect taken from a pool allocates nothing when it is shown again. One object
 * combines effects from the sample content with the timed components that those do not use, so a
 * single show exercises them together. It is switched on, run for 80 frames and switched off, once
 * as a warm-up and then 20 times under the count.
 */
#include "bench/support/Bench.h"
#include "client/world/effects/Types.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/pipeline/Pipeline.h"
#include "engine/scene/Template.h"
#include "tests/support/Project.h"
#include "tests/support/TestScene.h"
#include "tests/support/clips/TestClips.h"
#include "tests/support/content/TestContent.h"

namespace lumora {
namespace {

using namespace engine;

/// The timed components that the sample's skill does not use.
constexpr const char* TimedParts = R"({"active": false, "components": {
    "EffectRoot": {}, "EffectLevel": {}, "ParticleDelay": {"delayTime": 0.1}, "EffectMoveThis": {},
    "EffectRotateThis": {}, "EffectRotateByVector": {}, "EffectRandomRotation": {},
    "DelayChange": {"ChangeData": [["A", 0.1, true]]}, "DelayedDeactivate": {"target": "B", "delay": 0.2},
    "EffectTemplateGenerator": {"createThis": ["Seed"], "overThisTime": 0.5},
    "EffectTRHandler": {"trailList": ["A"], "timeList": [0.3]}, "Animator": {}, "NcAnimatorAnimation": {}},
    "children": [{"name": "A", "components": {"TrailRenderer": {}, "EffectKeepRotate": {}}}, {"name": "B"},
                 {"name": "Seed", "active": false}]})";

TEST(PooledEffect, AllocatesNothingAfterItsFirstShow) {
    RegisterEffectTypes();
    TestScene scene;
    const TestContent content(SourcePath("sample"));
    Pipeline::SetSettings(Create<PipelineSettings>());
    const auto camera = scene.Add<Camera>();
    camera->Owner().SetTag("MainCamera");
    camera->GetTransform().SetPosition({0, 0, -20});

    const auto timed = scene.Build(TimedParts);
    timed->GetComponent<Animator>()->SetController(ControllerOf({{MovingClip("Rise", "A", {}, Axis::Up)}}));
    const auto effect = scene.Add("Effect");
    // The holder is made inactive before the parts are put under it. Switching on the parts then
    // leaves them dormant in the hierarchy, and from here on the holder alone starts and stops the
    // show.
    effect->SetActive(false);
    timed->SetParent(effect);
    timed->SetActive(true);
    for (const char* name : {"Whirl", "Burst"}) {
        // An instance gets "(Clone)" after its name, which the lookup of the stars below relies
        // on.
        content.Load<Template>("effects/skill.ab", name)->Instantiate(timed)->SetActive(true);
    }

    const auto stars = timed->FindChild("Burst(Clone)/Stars")->GetComponent<ParticleRenderer>();
    // Counts the frames in which the stars were visible over all shows. An effect that never
    // appears would also allocate nothing, so the test asks for at least one.
    int framesSeen = 0;
    const auto showAndHide = [&] {
        effect->SetActive(true);
        for (int frame = 0; frame < 80; ++frame) {
            scene.Step();
            framesSeen += stars->IsVisible();
        }
        effect->SetActive(false);
        // One more frame after hiding, so that work put off until the next frame is counted as
        // well.
        scene.Step();
    };
    // The first show may create what later ones reuse, so it stays outside the count.
    showAndHide();
    const size_t allocations = bench::CountAllocations([&] {
        for (int show = 0; show < 20; ++show) showAndHide();
    });
    EXPECT_GT(framesSeen, 0);
    bench::AtMost("allocations in 20 more shows of a pooled effect", static_cast<double>(allocations), 0);
}

}  // namespace
}  // namespace lumora
