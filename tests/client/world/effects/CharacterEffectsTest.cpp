/*
 * Checks the ghosts a moving model leaves behind, and the components that sequence clips, scale
 * time, apply root motion and rebind bones. The ghost tests render to a stage and read its centre
 * pixel, or count live meshes and materials to prove that nothing is left over. The other tests
 * build a model from JSON, run the scene and compare transforms, speeds or log messages. Time
 * scale is global, so those tests also wait until it is back at 1.
 */
#include "client/world/effects/AnimationHelper.h"
#include "client/world/effects/BoneArray.h"
#include "client/world/effects/MoveGhostEffect.h"
#include "client/world/effects/OverrideMotionMove.h"
#include "engine/animation/SpringBone.h"
#include "tests/client/world/effects/EffectsFixture.h"
#include "tests/support/clips/TestClips.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/stage/TestStage.h"

namespace lumora {
namespace {

class Afterimages : public testing::Test {
protected:
    Afterimages() {
        RegisterEffectTypes();
        // Opaque, with the colour in red, the alpha in green and the multiple in blue.
        MaterialOf(R"(#shader Custom/Particles/Ghost
            #pass
            #vertex
            void main() { gl_Position = ObjectToClip(a_Position); }
            #fragment
            uniform vec4 _Color;
            uniform float _Alpha, _Multiple;
            void main() { fragColor = vec4(_Color.a, _Alpha, _Multiple, 1.0); })");
        model = stage.Add("Model");
        skin = AddSkinnedSquare(*model);
        ghosts = model->AddComponent<MoveGhostEffect>();
    }

    // The move comes before the step, so the ghost component sees the new position in that frame.
    void StepAt(float y) {
        model->GetTransform().SetPosition({0, y, 0});
        stage.Step();
    }
    /// Leaves one ghost in the middle of the screen.
    void LeaveGhost() {
        StepAt(-1);
        ghosts->SetEnable(true);
        StepAt(0);
        // Without this the later moves would leave more ghosts and cover the one under test.
        ghosts->bRecordMove = false;
    }
    // Counts live objects of the whole process, so tests compare it with an earlier count and not
    // with a fixed number.
    static int Assets() { return CountAlive<Mesh>() + CountAlive<Material>(); }

    TestStage stage;
    Ref<SceneObject> model;
    Ref<SkinnedMeshRenderer> skin;
    Ref<MoveGhostEffect> ghosts;
};

TEST_F(Afterimages, FadeOverTheirLifeAndShowOnlyAtTheRightDistance) {
    LeaveGhost();
    const auto ghostAt = [](float alpha) { return Color{100 / 255.0f, alpha, 1}; };
    // The alpha falls by a tenth each step, also while the ghost is hidden: 0.9 at the first
    // height, 0.8 at the second, 0.7 unseen at 7.5, then 0.6 and 0.5. The model's height sets its
    // distance from the ghost, and 0.4 is too near to show it while 7.5 is too far.
    const struct {
        float y;
        Color center;
    } frames[] = {
        {0.4f, Paint::Blue}, {2, ghostAt(0.8f)}, {7.5f, Paint::Blue}, {7, ghostAt(0.6f)}, {2, ghostAt(0.5f)}};
    for (auto [y, center] : frames) {
        StepAt(y);
        EXPECT_THAT(stage.Center(), LooksLike(center)) << y;
    }
    stage.RunFor(0.12);
    EXPECT_THAT(stage.Center(), LooksLike(Paint::Blue));
}

TEST_F(Afterimages, StartOffAndSwitchOffAgainWhenStandingStill) {
    EXPECT_FALSE(ghosts->IsEnabled());
    stage.Step();
    const int before = Assets();
    ghosts->SetEnable(true);
    stage.RunFor(0.4);
    // The second call restarts the countdown. The component is still on 0.86 seconds after the
    // first call, which is 0.46 after this one, and off at 0.54.
    ghosts->SetEnable(true);
    stage.RunFor(0.46);
    EXPECT_TRUE(ghosts->IsEnabled());
    EXPECT_EQ(Assets(), before);
    stage.RunFor(0.08);
    EXPECT_FALSE(ghosts->IsEnabled());
}

TEST_F(Afterimages, GiveBackEveryMeshAndMaterialHoweverTheyEnd) {
    // The lambdas reach model and skin through the fixture, so each acts on the objects of the
    // current round.
    const std::function<void()> endings[] = {
        [&] { stage.RunFor(0.3); }, [&] { ghosts->SetEnable(false); }, [&] { ShowAgain(model); },
        [&] { skin->Destroy(); },   [&] { model->Destroy(); },
    };
    // The fixture's own model goes first and takes no part in the counts.
    model->Destroy();
    for (const auto& end : endings) {
        model = stage.Add("Model");
        skin = AddSkinnedSquare(*model);
        // Ghosts must be made even while the skin itself is not drawn.
        skin->SetEnabled(false);
        ghosts = model->AddComponent<MoveGhostEffect>();
        ghosts->SetEnable(true);
        const int before = Assets();
        for (const float y : {1, 2, 3}) StepAt(y);
        // Three moves leave three ghosts, each with one mesh and one material.
        EXPECT_EQ(Assets(), before + 6);
        end();
        stage.Step();
        EXPECT_EQ(Assets(), before);
    }
}

using CharacterEffects = EffectsTest;

TEST(AnimationHelperMove, CoversItsDistanceBetweenItsTimes) {
    const AnimationHelperMove move{true, 0.2f, 0.6f, 4};
    EXPECT_EQ(move.updateDis(0.1f), 0);
    EXPECT_FLOAT_EQ(move.updateDis(0.4f), 2);
    EXPECT_EQ(move.updateDis(1), 4);
    // Start and end coincide, so there is no span to divide by and the full distance is due at
    // once.
    EXPECT_EQ((AnimationHelperMove{true, 1, 1, 4}.updateDis(1)), 4);
}

TEST_F(CharacterEffects, TheSequencerPlaysItsStepsFromWhereItStands) {
    // Built inactive, so that the clips are in the player before the helper starts.
    const auto model = scene.Build(R"({"active": false, "position": [5, 0, 0], "rotation": [0, 90, 0],
        "children": [{"name": "A"}], "components": {"AnimationHelper": {"helperMove": [true, 0, 1, 2],
        "ActionList": [{"name": "up", "speed": 2, "loopTime": 0.25}, {"name": "down", "wrapmode": "Loop", "loopTime": 0.5}]}}})");
    const auto player = model->AddComponent<ClipPlayer>();
    player->AddClip(MovingClip("up", "A", {}, Axis::Up), "up");
    player->SetDefaultClip(MovingClip("down", "A", {}, -Axis::Up));
    const auto helper = model->GetComponent<AnimationHelper>();

    model->SetActive(true);
    scene.Step(0.125);
    // The move covers 2 units in one second, so 0.125 seconds give 0.25 along the model's forward,
    // which yaw 90 turns to x. The clip runs at speed 2 and lifts A by 0.125 * 2 = 0.25.
    EXPECT_THAT(model->FindChild("A")->GetTransform().Position(), Near(Vec3(5.25f, 0.25f, 0)));
    // Now at 0.625 seconds: up ended at 0.25, and down lasts until 0.25 + 0.5 = 0.75, which the
    // next step reaches.
    scene.StepFrames(4, 0.125);
    EXPECT_TRUE(player->IsPlaying("down") && helper->IsPlaying());
    EXPECT_EQ(player->GetWrapMode(), WrapMode::Loop);
    scene.Step(0.125);
    EXPECT_FALSE(helper->IsPlaying());

    helper->isLoop = true;
    helper->play();
    // 7 * 0.125 = 0.875, one step into the second round, so up plays again.
    scene.StepFrames(7, 0.125);
    EXPECT_TRUE(player->IsPlaying("up"));
    helper->init();
    scene.Step();
    EXPECT_FALSE(helper->IsPlaying()) << "its steps are gone";
    EXPECT_THAT(helper->clipNames, testing::ElementsAre("up", "down"));

    player->Stop();
    helper->sample("up", 15);
    helper->sample("down", 15);
    // Frame 15 is logged as 0.5, which is 30 frames a second.
    EXPECT_THAT(log.Messages(), testing::ElementsAre("sampleFame:0.5", "sampleFame:0.5", "False"));
    EXPECT_TRUE(player->IsPlaying("up"));
}

TEST_F(CharacterEffects, GlobalSlowMotionEndsAfterItsFixedSteps) {
    Effect(R"("TimeScaleCtrl": {"timeSpeed": 2, "timeScaleCurve": {"keys": [[0, 0.5]]}})");
    // The first step lets the effect set the scale; otherwise the loop below would end at once.
    scene.Step();
    while (Time::Scale() == 0.5f && Time::Now() < 2) scene.Step();
    EXPECT_NEAR(Time::Now(), 0.5, 0.04);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CharacterEffects, ACurveThatReachesZeroDoesNotFreezeTheGame) {
    // One curve is zero throughout, the other touches zero at 0.2. Game time stands still at scale
    // 0, so an effect that waited for it there would never finish.
    for (const char* keys : {"[[0, 0]]", "[[0, 1, 0, -5], [0.2, 0, -5, 5], [0.4, 1, 5, 0], [1, 0.5]]"}) {
        Effect(std::string(R"("TimeScaleCtrl": {"timeScaleCurve": {"keys": )") + keys + "}}");
        scene.StepFrames(10);
        EXPECT_LT(Time::Scale(), 1);
        scene.StepFrames(250);
        EXPECT_EQ(Time::Scale(), 1) << keys;
    }
}

TEST_F(CharacterEffects, AnAnimatorIsSlowedAlongItsCurveButNeverSpedUp) {
    const auto model = Effect(R"("Animator": {},
        "AnimatorScaleCtrl": {"timeSpeed": 2, "timeScaleCurve": {"keys": [[0, 3], [0.5, 3], [1, 0.25]]}})");
    const auto animator = model->GetComponent<Animator>();
    // The curve is still at 3 here, and the speed is held at 1.
    scene.RunFor(0.2);
    EXPECT_EQ(animator->speed, 1);
    scene.RunFor(2);
    EXPECT_EQ(animator->speed, 0.25f);
    model->SetActive(false);
    EXPECT_EQ(animator->speed, 1);
}

TEST_F(CharacterEffects, RootMotionIsAppliedOnceByHand) {
    for (const bool byItself : {false, true}) {
        const auto model = Effect(R"("Animator": {"rootMotionPath": "A"}, "OverrideMotionMove": {})");
        const auto animator = model->GetComponent<Animator>();
        animator->SetController(ControllerOf({{MovingClip("walk", "A", {}, Axis::Forward)}}));
        // The distance must be the same either way. If the animator's own root motion were added
        // to the override's, the model would be at 1 instead of 0.5.
        animator->applyRootMotion = byItself;
        scene.RunFor(0.5);
        EXPECT_THAT(model->GetTransform().Position(), Near(Vec3(0, 0, 0.5f)));
    }
}

TEST_F(CharacterEffects, BonesAreReboundByPathWithGapsForMissingOnes) {
    const auto skeleton = Effect("");
    const auto cloak = Effect(
        R"("BoneArray": {"rootName": "A", "boneNames": ["B", "Tail", "A"]}, "SkinnedMeshRenderer": {})");
    const auto bones = cloak->GetComponent<BoneArray>();
    const auto skin = cloak->GetComponent<SkinnedMeshRenderer>();
    const Ref<Transform> a = skeleton->Child(0).GetTransform();
    const Ref<Transform> b = skeleton->Child(1).GetTransform();

    bones->UpdateBone(*skeleton);
    bones->GetBones();
    // Tail does not exist and leaves an empty slot. Skin weights refer to bones by index, so
    // dropping the slot would shift the bones after it.
    EXPECT_EQ(bones->bones, (std::vector<Ref<Transform>>{b, {}, a}));
    EXPECT_EQ(skin->rootBone, a);
    bones->Destroy();
    EXPECT_TRUE(skin->bones.empty() && !skin->rootBone && !skin->IsEnabled());
}

TEST_F(CharacterEffects, ScriptsSwitchSpringBones) {
    // The list starts with a null entry, which ShowBone has to pass over to reach the second.
    const auto model =
        Effect(R"("SpringBone": {"enabled": false}, "SpringBoneSetting": {"bones": [null, "."]})");
    TestScript script;
    script.Set("model", model);
    script.Run("SpringBoneSetting.canUpdate = false; model:GetComponent(SpringBoneSetting):ShowBone(true)");
    EXPECT_FALSE(SpringBone::canUpdate);
    EXPECT_TRUE(model->GetComponent<SpringBone>()->forceUpdate &&
                model->GetComponent<SpringBone>()->IsEnabled());
}

}  // namespace
}  // namespace lumora
