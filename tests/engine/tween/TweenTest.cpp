/*
 * Checks the easing curves by number and then the tweens that use them on a scene object. The
 * curve test calls Eased directly. The fixture tests start tweens, advance the scene's time and
 * read the result from the group, the transform or a callback.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

#include "engine/tween/Tweens.h"
#include "engine/tween/Types.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/TestScene.h"

namespace engine {
namespace {

TEST(Ease, EachNumberFollowsTheCurveOfItsName) {
    // The easing equations of these names at a quarter and at three quarters of the time.
    const struct {
        int number;
        float quarter, threeQuarters;
    } curves[] = {
        {0, 0.25f, 0.75f},
        {1, 0.25f, 0.75f},
        {2, 0.4375f, 0.9375f},
        {3, 0.0625f, 0.5625f},
        {4, 0.125f, 0.875f},
        {5, 0.015625f, 0.421875f},
        {6, 0.578125f, 0.984375f},
        {7, 0.0625f, 0.9375f},
        {8, 0.00390625f, 0.31640625f},
        {9, 0.68359375f, 0.99609375f},
        {10, 0.03125f, 0.96875f},
        {11, 0.0009765625f, 0.2373047f},
        {12, 0.7626953f, 0.9990234f},
        {13, 0.015625f, 0.984375f},
        {14, 0.0761205f, 0.6173166f},
        {15, 0.3826834f, 0.9238795f},
        {16, 0.1464466f, 0.8535534f},
        {17, 0.0055243f, 0.1767767f},
        {18, 0.8232233f, 0.9944757f},
        {19, 0.015625f, 0.984375f},
        {20, 0.0317542f, 0.3385622f},
        {21, 0.6614378f, 0.9682458f},
        {22, 0.0669873f, 0.9330127f},
        {23, 0.0273438f, 0.5273438f},
        {24, 0.4726563f, 0.9726563f},
        {25, 0.1171875f, 0.8828125f},
        {26, -0.0641366f, 0.1825903f},
        {27, 0.8174097f, 1.0641366f},
        {28, -0.0996818f, 1.0996818f},
        {29, -0.0055243f, 0.0883883f},
        {30, 0.9116117f, 1.0055243f},
        {31, 0.0119694f, 0.9880306f},
        {35, 0.25f, 0.75f},
        {36, 0.25f, 0.75f},
        {37, 0.25f, 0.75f},
        {38, 0.25f, 0.75f},
    };
    for (const auto& [number, quarter, threeQuarters] : curves) {
        const auto ease = static_cast<Ease>(number);
        // The table is rounded to about seven decimals, hence the tolerance. The two ends are
        // compared exactly, so that a finished tween lands on its target.
        EXPECT_NEAR(Eased(ease, 0.25f), quarter, 2e-5f) << "ease " << number;
        EXPECT_NEAR(Eased(ease, 0.75f), threeQuarters, 2e-5f) << "ease " << number;
        EXPECT_EQ(Eased(ease, 0), 0) << "ease " << number;
        EXPECT_EQ(Eased(ease, 1), 1) << "ease " << number;
    }
    // These three are held only to a finite value on the way. Their ends differ: Spring arrives at
    // 1, while Shake and Punch return to 0.
    for (const Ease swing : {Ease::Spring, Ease::Shake, Ease::Punch}) {
        EXPECT_EQ(Eased(swing, 0), 0);
        EXPECT_TRUE(std::isfinite(Eased(swing, 0.3f)));
    }
    EXPECT_EQ(Eased(Ease::Spring, 1), 1);
    EXPECT_EQ(Eased(Ease::Shake, 1), 0) << "a shake ends where it began";
    EXPECT_EQ(Eased(Ease::Punch, 1), 0);
}

class TweenTest : public testing::Test {
protected:
    TweenTest() { RegisterTweenTypes(); }

    TestScene scene;
    // Initialised through scene, so it has to stay declared after it.
    Ref<SceneObject> box = scene.Add("Box");
};

TEST_F(TweenTest, AGroupFadeRaisesTheValueToThePowerAndNeverToANumberThatIsNone) {
    const Ref<CanvasGroup> group = box->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Tweens::alphaPowerParam = 2.2f;
    // The power applies to the value between start and target: the fade starts at 0.5, and 0.5 to
    // the power 2.2 is about 0.2176. At the end 1 stays 1 whatever the power.
    Tweens::FadeGroup(*group, 1, 1);
    scene.Step();
    EXPECT_NEAR(group->Alpha(), 0.2176f, 1e-4f) << "the first frame shows the start, with the power";
    scene.RunFor(1.1);
    EXPECT_EQ(group->Alpha(), 1);

    // A back ease goes below the start on its way, where a fractional power has no value.
    group->SetAlpha(0);
    // At a quarter of the time this curve gives about -0.064, which puts a fade from 0 to 0.5 near
    // -0.032. std::pow of that with 2.2 is not a number.
    Tweens::FadeGroup(*group, 0.5f, 1)->SetEase(Ease::InBack);
    for (int frame = 0; frame < 60; ++frame) {
        scene.Step();
        // A comparison with NaN is false, so this catches a missing value as well as a negative
        // one.
        ASSERT_GE(group->Alpha(), 0) << "frame " << frame;
    }
    EXPECT_NEAR(group->Alpha(), std::pow(0.5f, 2.2f), 1e-5f);
}

TEST_F(TweenTest, RepeatsLoopsAndCancelsDecideWhetherTheCompletionRuns) {
    int completions = 0;
    // Hands the tween back so that further settings can be chained to the call.
    const auto counted = [&](Ref<Tween> tween) {
        tween->SetOnComplete([&] { ++completions; });
        return tween;
    };
    counted(Tweens::MoveLocal(box->GetTransform(), {10, 0, 0}, 0.5f));
    counted(Tweens::Scale(box->GetTransform(), {2, 2, 2}, 0.5f))->SetRepeatCount(Tween::Endless);
    scene.RunFor(3);
    EXPECT_EQ(completions, 1) << "an endless tween never completes";
    EXPECT_EQ(box->GetTransform().LocalPosition(), Vec3(10, 0, 0));

    counted(Tweens::MoveLocal(box->GetTransform(), {20, 0, 0}, 1));
    scene.RunFor(0.5);
    // Cancelling by object stops the move where it stands, without jumping to the target and
    // without running the completion. The count therefore stays at the 1 from the first move.
    Tween::Cancel(*box);
    const float stoppedAt = box->GetTransform().LocalPosition().x;
    scene.RunFor(2);
    EXPECT_EQ(box->GetTransform().LocalPosition().x, stoppedAt);
    EXPECT_GT(stoppedAt, 10);
    EXPECT_LT(stoppedAt, 20);
    EXPECT_EQ(completions, 1);

    const Ref<Tween> pingPong = Tweens::Between(*box, 0, 1, 0.5f);
    pingPong->SetPingPong();
    // Outside the range 0 to 1, so a callback that never ran would be noticed.
    float last = -1;
    pingPong->SetOnUpdate([&](const TweenStep& step) { last = step.value.x; });
    scene.RunFor(0.74);
    // Half a second out and 0.24 seconds back at an even pace would give 1 - 0.24 / 0.5 = 0.52.
    // The accepted range of 0.51 to 0.61 leaves room for whole frames.
    EXPECT_NEAR(last, 0.56f, 0.05f) << "on its way back";
    EXPECT_TRUE(pingPong);
}

}  // namespace
}  // namespace engine
