/*
 * Starts five tweens on each of 2,000 objects, 10,000 in all, and checks that advancing them makes
 * no call to operator new. They differ in target, easing and repetition, so that several paths
 * through the update are covered.
 */
#include "bench/support/Bench.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Types.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/TestScene.h"

namespace engine {
namespace {

TEST(Tween, TenThousandRunningTweensAllocateNothingInAFrame) {
    RegisterTweenTypes();
    TestScene scene;
    float heard = 0;
    for (int index = 0; index < 2000; ++index) {
        const Ref<SceneObject> object = scene.Add("Moved");
        Transform& transform = object->GetTransform();
        Tweens::Move(transform, {1, 2, 3}, 100)->SetEase(Ease::OutBack);
        Tweens::ScaleAlong(transform, TweenAxis::Y, 2, 100)->SetPingPong();
        Tweens::RotateLocal(transform, {0, 90, 0}, 100)->SetRepeatCount(Tween::Endless);
        Tweens::FadeGroup(*object->AddComponent<CanvasGroup>(), 1, 100)->SetEase(Ease::InOutElastic);
        // The callback adds to a local of the test by reference; the sum shows later that the
        // tweens really ran.
        Tweens::Between(*object, 0, 1, 100)->SetOnUpdate([&](const TweenStep& step) {
            heard += step.value.x;
        });
    }
    // Two frames run uncounted, so that allocations made on the first updates do not count.
    scene.StepFrames(2);
    const size_t allocations = bench::CountAllocations([&] { scene.StepFrames(10); });
    ASSERT_GT(heard, 0);
    bench::AtMost("tweens: allocations in 10 frames of 10,000 running tweens",
                  static_cast<double>(allocations), 0);
}

}  // namespace
}  // namespace engine
