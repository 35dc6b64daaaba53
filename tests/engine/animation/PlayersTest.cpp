/*
 * Steps a small scene by exact times and checks where clips have moved its objects. The fixture
 * has a model with an arm and a leg, which the clips address by name, and most expectations are
 * positions along x. Clips that hold one value turn a position into a direct reading of the blend
 * weights. Further tests cover events sent to components, spring bones, and what an animator skips
 * while no camera sees its model.
 */
#include "engine/animation/SpringBone.h"
#include "engine/animation/Types.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/clips/TestClips.h"
#include "tests/support/stage/TestStage.h"

namespace engine {
namespace {

class Animation : public testing::Test {
protected:
    // The types are registered before any test adds an animation component.
    Animation() {
        RegisterAnimationTypes();
        model = scene.Add("Model");
        arm = scene.Add("Arm", model)->GetTransform();
        leg = scene.Add("Leg", model)->GetTransform();
    }

    Ref<Animator> AddAnimator(Ref<AnimatorController> controller) {
        return model->AddComponent<Animator>([&](Animator& animator) { animator.SetController(controller); });
    }
    Ref<ClipPlayer> AddPlayer(Ref<AnimationClip> clip) {
        return model->AddComponent<ClipPlayer>([&](ClipPlayer& player) { player.SetDefaultClip(clip); });
    }
    // Start and end are the same, so the clip gives x at any time. An arm at 4 between clips
    // holding 0 and 10 therefore means a weight of 0.4.
    static Ref<AnimationClip> Holding(std::string name, std::string path, float x) {
        return MovingClip(std::move(name), std::move(path), {x, 0, 0}, {x, 0, 0}, WrapMode::Loop);
    }
    float ArmX() const { return arm->LocalPosition().x; }

    LogCapture log;
    TestScene scene;
    Ref<SceneObject> model;
    Ref<Transform> arm;
    Ref<Transform> leg;
};

// The clip goes from 0 to 1 in one second and is looked at after 1.3. Default has stopped at the
// end, Loop is 0.3 into its second lap, and PingPong is on its way back at 2 - 1.3 = 0.7.
// ClampForever stands at the end too, but still counts as playing.
TEST_F(Animation, AClipPlayerEndsAsItsWrapModeSays) {
    const auto player = AddPlayer(MovingClip("Hero/Wave", "Arm", {}, Axis::Right));
    const struct {
        WrapMode mode;
        float x;
        bool plays;
    } cases[] = {{WrapMode::Default, 1, false},
                 {WrapMode::Loop, 0.3f, true},
                 {WrapMode::PingPong, 0.7f, true},
                 {WrapMode::ClampForever, 1, true}};
    for (auto [mode, x, plays] : cases) {
        // Going through inactive starts the clip from its beginning, so each case runs its 1.3
        // seconds under its own mode.
        model->SetActive(false);
        player->SetWrapMode(mode);
        model->SetActive(true);
        scene.RunFor(1.3);
        EXPECT_NEAR(ArmX(), x, 1e-3) << static_cast<int>(mode);
        // The clip was given as "Hero/Wave" and is found by the last part of that name.
        EXPECT_EQ(player->IsPlaying("Wave"), plays);
    }
    EXPECT_FALSE(player->Play("Dance"));
    EXPECT_TRUE(log.Has("has no clip \"Dance\""));
}

TEST_F(Animation, ACrossFadeIsEvenAndMayBeAskedForInEveryFrame) {
    const auto animator = AddAnimator(
        ControllerOf({{Holding("idle", "Arm", 0), Holding("run", "Arm", 10), Holding("jump", "Arm", 20)}}));
    for (int frame = 0; frame < 20; ++frame) {
        // Asking again for the state that is already fading in must not restart the fade. The 20
        // steps make up 0.4 of the one second, which puts the arm at 4 instead of near 0.
        animator->CrossFade("run", 1);
        scene.Step();
    }
    EXPECT_NEAR(ArmX(), 4, 1e-3);
    EXPECT_EQ(animator->CurrentState(), "run");

    // This fade interrupts the first and starts from the mixed pose at 4, not from either clip.
    // Halfway through, the arm is at (4 + 20) / 2 = 12.
    animator->CrossFade("jump", 0.4f);
    scene.RunFor(0.2);
    EXPECT_NEAR(ArmX(), (4 + 20) / 2, 1e-3);
    scene.RunFor(0.3);
    EXPECT_NEAR(ArmX(), 20, 1e-3);
}

TEST_F(Animation, WhatTheNewClipDoesNotMoveGoesBackToRest) {
    // Set before the animator is added, so that 1 is the leg's rest position and can be told from
    // a default of 0.
    leg->SetLocalPosition({1, 0, 0});
    const auto animator = AddAnimator(ControllerOf({{Holding("kick", "Leg", 5), Holding("wave", "Arm", 2)}}));
    scene.Step();
    animator->CrossFade("wave", 0.2f);
    scene.RunFor(0.1);
    // Half of the fade has passed, so the leg is midway between the old clip's 5 and its rest at
    // 1. Later the fade is over and just the rest remains.
    EXPECT_NEAR(leg->LocalPosition().x, 3, 1e-3);
    scene.RunFor(0.2);
    EXPECT_NEAR(leg->LocalPosition().x, 1, 1e-3);
}

TEST_F(Animation, AHigherLayerCoversALowerOneByItsWeight) {
    const auto animator = AddAnimator(
        ControllerOf({{Holding("base", "Arm", 2)}, {Holding("kick", "Leg", 1), Holding("aim", "Arm", 10)}}));
    scene.Step();
    // The upper layer starts with a state that moves only the leg, so it leaves the arm to the
    // lower layer.
    EXPECT_EQ(ArmX(), 2);
    animator->Play("aim");
    animator->SetLayerWeight(1, 0.25f);
    // There is no layer 7, and the call must have no effect.
    animator->SetLayerWeight(7, 1);
    scene.Step();
    // The upper layer covers a quarter of the way from 2 to 10: 2 + 0.25 * 8 = 4.
    EXPECT_NEAR(ArmX(), 4, 1e-3);
    // The state exists in layer 1 only, and naming a layer limits the search to it.
    EXPECT_FALSE(animator->Play("aim", 0));
}

TEST_F(Animation, AStateGoesOnToItsNextAndDeactivationGoesBackToTheFirst) {
    const auto controller =
        ControllerOf({{Holding("idle", "Arm", -1), MovingClip("skill", "Arm", {}, Axis::Right),
                       Holding("rest", "Arm", 7)}});
    controller->layers[0].states[1].next = "rest";
    const auto animator = AddAnimator(controller);
    animator->Play("skill");
    scene.RunFor(0.2);
    // Playing the current state again does not rewind it, and disabling the animator stops its
    // time. The three seconds that follow do not count, so the clip is at 0.2 + 0.2 = 0.4
    // afterwards.
    animator->Play("skill");
    animator->SetEnabled(false);
    scene.RunFor(3);
    animator->SetEnabled(true);
    scene.RunFor(0.2);
    EXPECT_NEAR(ArmX(), 0.4f, 1e-3);
    // Reaches 1.1 seconds, past the end of the one-second clip, so the animator has moved on to
    // "rest".
    scene.RunFor(0.7);
    EXPECT_EQ(ArmX(), 7);

    // Unlike disabling the component, deactivating the object discards the current state, and the
    // first one starts again.
    model->SetActive(false);
    model->SetActive(true);
    scene.Step();
    EXPECT_EQ(ArmX(), -1);
}

TEST_F(Animation, RootMotionAddsUpOverLapsAlongTheObjectsOwnAxes) {
    const auto animator =
        AddAnimator(ControllerOf({{MovingClip("walk", "Leg", {}, {0, 0, 2}, WrapMode::Loop)}}));
    animator->SetRootMotionPath("Leg");
    animator->applyRootMotion = true;
    model->GetTransform().SetEulerAngles({0, 90, 0});
    // The clip covers 2 along z in each lap, so 2.5 laps give 5, and the turn by 90 degrees makes
    // that the world's x axis. A step of 0.07 does not divide a lap evenly, so some steps cross
    // the loop point and must count the motion on both sides of it.
    scene.RunFor(2.5, 0.07);
    EXPECT_THAT(model->GetTransform().Position(), Near(Vec3(5, 0, 0)));
    // The motion has gone to the model, so the leg must not show it a second time.
    EXPECT_EQ(leg->LocalPosition(), Vec3());
}

// Records what it receives as one text, so that order and content can be compared together. Its
// messages take a string, a number, the whole event or nothing, and "Vanish" destroys the owner in
// the middle of the delivery.
class Listener : public Component {
public:
    static void Describe(TypeBuilder<Listener>& type) {
        type.Message("Text", [](Listener& self, const std::string& text) { self.heard += text; })
            .Message("Number", [](Listener& self, float number) { self.heard += fmt::format("{}", number); })
            .Message("Record",
                     [](Listener& self, const AnimationEvent& event) { self.heard += event.functionName; })
            .Message("Vanish", [](Listener& self) { self.Owner().Destroy(); });
    }

    std::string heard;
};

TEST_F(Animation, EventsArriveInOrderWithWhatTheirReceiverTakes) {
    RegisterHiddenType<Listener>("Listener");
    const auto listener = model->AddComponent<Listener>();
    const auto player =
        AddPlayer(MovingClip("talk", "Arm", {}, {}, WrapMode::Loop,
                             {{0.95f, "Record"}, {0, "Text", "<"}, {0.5f, "Number", "", 1.5f}}));
    // The events are listed out of order but arrive by their time. The last step goes from 0.9 to
    // 1.2, so it has to deliver the one at 0.95 and then the one at 0 of the next lap.
    scene.RunFor(1.2, 0.3);
    EXPECT_EQ(listener->heard, "<1.5Record<");

    // All three events are due at once. The first has no receiver and is logged, the second
    // destroys the model, and the third must then be dropped without a message or an error.
    player->AddClip(
        MovingClip("end", "Arm", {}, {}, WrapMode::Once, {{0, "Unheard"}, {0, "Vanish"}, {0, "Text"}}),
        "end");
    player->Play("end");
    scene.Step();
    EXPECT_FALSE(model);
    EXPECT_EQ(log.Count("receives the animation event"), 1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// The tip hangs one unit below the arm. The switch shared by all bones turns the spring off, and a
// bone's forceUpdate overrides that. When the model jumps by 0.5, a working spring leaves the tip
// more than 0.3 behind, while a switched-off one moves rigidly with the arm. Three seconds later
// both hang straight down again.
TEST_F(Animation, ASpringBoneLagsAndSettlesUnlessAllAreSwitchedOff) {
    const Ref<Transform> tip = scene.Add("Tip", arm->Owner())->GetTransform();
    tip->SetLocalPosition(-Axis::Up);
    const auto bone = arm->Owner().AddComponent<SpringBone>([&](SpringBone& bone) { bone.tip = tip; });
    const struct {
        bool canUpdate, forced, lags;
    } cases[] = {{true, false, true}, {false, false, false}, {false, true, true}};
    for (auto [canUpdate, forced, lags] : cases) {
        SpringBone::canUpdate = canUpdate;
        bone->forceUpdate = forced;
        scene.Step();
        model->GetTransform().MoveLocally({0.5f, 0, 0});
        scene.Step();
        EXPECT_EQ(tip->Position().x < arm->Position().x - 0.3f, lags);
        scene.RunFor(3);
        EXPECT_THAT(tip->Position() - arm->Position(), Near(-Axis::Up));
    }
}

TEST(Animator, IsCulledByItsModeWhileNoCameraSeesIt) {
    RegisterAnimationTypes();
    TestStage stage;
    const struct {
        AnimatorCulling culling;
        float y;
        bool runs, poses;
    } cases[] = {{AnimatorCulling::AlwaysAnimate, 50, true, true},
                 {AnimatorCulling::CullUpdateTransforms, 50, true, false},
                 {AnimatorCulling::CullCompletely, 50, false, false},
                 {AnimatorCulling::CullCompletely, 0, true, true}};
    // At a height of 50 the model is out of the camera's view, and at 0 it is seen.
    // CullUpdateTransforms lets time pass without moving the bones, so time and pose are checked
    // separately.
    for (auto [culling, y, runs, poses] : cases) {
        const auto model = stage.Add("Model");
        model->GetTransform().SetPosition({0, y, 0});
        // Gives the model something to be seen by, and the bone that the clip moves.
        const auto skin = AddSkinnedSquare(*model, FlatMaterial(Paint::Red));
        const auto animator = model->AddComponent<Animator>();
        animator->SetController(ControllerOf({{MovingClip("slide", "Bone", {}, Axis::Right)}}));
        animator->culling = culling;
        stage.StepFrames(3);
        EXPECT_EQ(animator->NormalizedTime() > 0, runs);
        EXPECT_EQ(skin->bones[0]->LocalPosition().x > 0, poses);
    }
}

}  // namespace
}  // namespace engine
