/*
 * Drives the character controllers with keys, clicks, a touch pad and skills, and checks position,
 * facing, animation state and callbacks. The fixture builds a floor, a wall, a camera and a hero
 * whose animator has the same states on two layers. AddPreviewController and AddWalker each put
 * one kind of controller on that hero, and the tests then inject input and run the scene. Input
 * lasts until it is released, so the order of holding, running and reading matters.
 */
#include "client/world/character/PadcontrolPlayer.h"
#include "client/world/character/ThirdPersonController.h"
#include "client/world/character/Types.h"
#include "client/world/character/VY_ThirdPersonController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Near.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/ui/TestUi.h"

using namespace engine;
using testing::ElementsAre;

namespace lumora {
namespace {

using State = VY_ThirdPersonController::CharacterState;

/// A hero on a floor with a wall at x = 5. The camera looks down along z.
class Character : public testing::Test {
protected:
    // The Terrain layer is defined before the floor names it. The floor's top is at -0.5 + 0.5 =
    // 0, and the hero starts half a unit above it. From height 20 and z -20 a pitch of 45 aims the
    // camera at the origin.
    Character() {
        RegisterCharacterTypes();
        Layers::Define(15, "Terrain");
        scene.Build(
            R"({"layer": "Terrain", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
        scene.Build(R"({"position": [5.5, 1, 0], "components": {"BoxCollider": {"size": [1, 2, 30]}}})");
        scene.Build(
            R"({"tag": "MainCamera", "position": [0, 20, -20], "rotation": [45, 0, 0], "components": {"Camera": {}}})");
        hero = scene.Build(R"({"name": "200101", "position": [0, 0.5, 0],
            "components": {"CharacterController": {"center": [0, 1, 0]}}, "children": [{"name": "FX_ui_piaozi"}]})");

        AnimatorLayer layer;
        for (const char* state : {"idle_001", "run_001", "walk", "runhorse001"})
            layer.states.push_back({state, Clip(state)});
        // Here the state and its clip have different names, while kick's clip bears the state's
        // bare name. The skill test relies on this: slash lasts as long as its clip, and kick ends
        // on the next step.
        layer.states.push_back({"slash", Clip("h1001_slash")});
        layer.states.push_back({"kick", Clip("kick")});
        const auto states = Create<AnimatorController>();
        // The preview controller's states are read from layer 0 and the walker's from layer 1, so
        // both layers need them.
        states->layers = {layer, layer};
        animator = hero->AddComponent<Animator>();
        animator->SetController(states);
    }

    /// One second long.
    static Ref<AnimationClip> Clip(std::string name) {
        // The single key sits at time 1, which makes the length one second.
        const auto clip =
            Create<AnimationClip>(std::vector<Track>{{.path = "Bone", .times = {1}, .values = {{}}}});
        clip->SetName(std::move(name));
        return clip;
    }

    // The second of running lets the hero drop to the floor, so tests start from a grounded
    // character.
    Ref<VY_ThirdPersonController> AddPreviewController() {
        const auto control = hero->AddComponent<VY_ThirdPersonController>();
        control->model = hero;
        scene.RunFor(1);
        return control;
    }

    Ref<ThirdPersonController> AddWalker() {
        return hero->AddComponent<ThirdPersonController>([](ThirdPersonController& control) {
            // Jump pose and idle share a clip, so layer 1 shows idle_001 for either.
            control.idleAnimation = control.jumpPoseAnimation = Clip("idle_001");
            control.walkAnimation = Clip("walk");
            control.runAnimation = Clip("run_001");
        });
    }

    /// The key's release is seen in the next frame.
    void Hold(Key key, double seconds) {
        Input::InjectKey(key, true);
        scene.RunFor(seconds);
        Input::InjectKey(key, false);
    }

    Vec3 Position() const { return hero->GetTransform().Position(); }

    // Declared before the scene, so it is constructed first and destroyed last.
    LogCapture log;
    TestUi scene;
    Ref<SceneObject> hero;
    Ref<Animator> animator;
};

TEST_F(Character, StandsJumpsAndIsStoppedByAWall) {
    const auto control = AddPreviewController();
    EXPECT_TRUE(control->IsGrounded());
    EXPECT_THAT(Position(), Near(Vec3(), 0.03f));

    Hold(Key::Space, TestScene::DefaultStep);
    // A jump one unit high needs a speed of sqrt(2 * 9.81 * 1) = 4.43. It reaches the top after
    // 4.43 / 9.81 = 0.45 seconds, which is why the height is read after 0.44 more.
    EXPECT_NEAR(hero->GetComponent<CharacterController>()->Velocity().y, 4.43f, 0.01f);
    scene.RunFor(0.44);
    EXPECT_NEAR(Position().y, 1, 0.1f);
    scene.RunFor(1);
    EXPECT_TRUE(control->IsGrounded());

    Hold(Key::D, 2);
    // The wall's face is at x = 5, and the capsule's radius of 0.5 keeps the centre at 4.5.
    EXPECT_THAT(Position(), Near(Vec3(4.5f, 0, 0), 0.05f));
    EXPECT_THAT(hero->GetTransform().Forward(), Near(Axis::Right));
    EXPECT_EQ(animator->CurrentState(), "run_001");
    // R takes the hero back to x = 0 and to idle.
    Hold(Key::R, 0.1);
    EXPECT_NEAR(Position().x, 0, 0.01f);
    EXPECT_EQ(animator->CurrentState(), "idle_001");
}

TEST_F(Character, WalksToAClickRoundACarvedObstacle) {
    scene.Build(R"({"components": {"NavMeshSurface": {}}})");
    scene.Build(
        R"({"position": [-4, 0, 0], "components": {"NavMeshObstacle": {"carving": true, "size": [1, 2, 6]}}})");
    const auto control = AddPreviewController();
    control->useNavMesh = true;
    scene.Tap(Vec2(Camera::Main()->WorldToScreenPoint({-8, 0, 0})));
    float detour = 0;
    // The tap must already have set the state to Running, or the loop is skipped and the detour
    // stays 0. The obstacle reaches from z -3 to 3, so a way round it has to pass 3.
    while (control->State() == State::Running && Time::Now() < 20) {
        scene.Step();
        detour = std::max(detour, std::abs(Position().z));
    }
    EXPECT_GT(detour, 3);
    EXPECT_THAT(Position(), Near(Vec3(-8, 0, 0), 0.25f));
    // The obstacle has no collider, so it is the carved mesh that stops the keys too: its face at
    // -4.5 less half a unit gives -5.
    Hold(Key::D, 2);
    EXPECT_NEAR(Position().x, -5, 0.3f);
}

TEST_F(Character, ASkillPrefersABossInReachAndThenTheNearestMonster) {
    const auto all = scene.Build(R"({"name": "all", "children": [{"name": "role", "children": [
        {"name": "rat", "position": [0, 0, -4]}, {"name": "cat", "position": [2, 0, 0]},
        {"name": "big_p2001", "position": [-9, 0, 0]}]}]})");
    const auto control = AddPreviewController();
    // The boss is chosen first although it is 9 away and the cat only 2. Each target is then moved
    // 20 along z, out of reach, which leaves the cat and then the rat at 4. By the last turn the
    // rat is 16 in front, nobody is in reach, and the hero keeps its facing.
    const std::pair<std::string, Vec3> turns[] = {
        {"big_p2001", -Axis::Right}, {"cat", Axis::Right}, {"rat", -Axis::Forward}, {"rat", -Axis::Forward}};
    for (const auto& [target, facing] : turns) {
        control->PlayAction("slash", nullptr);
        EXPECT_THAT(hero->GetTransform().Forward(), Near(facing, 0.02f)) << target;
        all->FindChild("role/" + target)->GetTransform().MoveLocally({0, 0, 20});
    }
    EXPECT_NEAR(hero->FindChild("FX_ui_piaozi")->GetTransform().Position().y, 3, 0.01f);
}

TEST_F(Character, ASkillEndsOnceWithItsClipOrWithAStep) {
    const auto control = AddPreviewController();
    TestScript script;
    const auto countEnd = script.Evaluate<ScriptFunction>("function() ends = ends + 1 end");
    const auto ends = [&] { return script.Evaluate<int>("ends"); };
    script.Run("ends = 0");

    control->PlayAction("slash", countEnd);
    // The clip lasts one second: at 0.9 the callback has not run, at 1.1 it has run once.
    scene.RunFor(0.9);
    EXPECT_EQ(ends(), 0);
    EXPECT_EQ(animator->CurrentState(), "slash");
    scene.RunFor(0.2);
    EXPECT_EQ(ends(), 1);

    control->PlayAction("kick", countEnd);
    scene.Step();
    EXPECT_EQ(ends(), 2);

    control->PlayAction("slash", countEnd);
    // Walking ends the skill early. The two seconds that follow go past the clip's normal end and
    // must not call back again.
    Hold(Key::W, 0.1);
    EXPECT_EQ(ends(), 3);
    scene.RunFor(2);
    EXPECT_EQ(ends(), 3);
}

TEST_F(Character, ARiderSitsWhileTheHorseRuns) {
    const auto horse = scene.Build(R"({"components": {"Animator": {}}, "children": [{"name": "seat_01"}]})");
    horse->GetComponent<Animator>()->SetController(animator->Controller());
    // Cloned after the controller is set, so the rider's animator has the same states as the
    // horse's.
    const auto rider = horse->Clone();
    hero->AddComponent<VY_ThirdPersonController>([&](VY_ThirdPersonController& control) {
        control.model = rider;
        control.horse = horse;
        control.isHorse = true;
    });
    Hold(Key::W, 1);
    EXPECT_EQ(rider->Parent(), horse->FindChild("seat_01"));
    EXPECT_EQ(rider->GetComponent<Animator>()->CurrentState(), "runhorse001");
    EXPECT_EQ(horse->GetComponent<Animator>()->CurrentState(), "run_001");
}

// Records the jump messages in the order they arrive, so a test can check the sequence as well as
// the number. The messages are bound by name, and the type has to be registered before it is added
// to an object.
struct JumpWatcher : Component {
    static void Describe(TypeBuilder<JumpWatcher>& type) {
        type.Message("DidJump", [](JumpWatcher& self) { self.heard.emplace_back("jump"); })
            .Message("DidJumpReachApex", [](JumpWatcher& self) { self.heard.emplace_back("apex"); })
            .Message("DidLand", [](JumpWatcher& self) { self.heard.emplace_back("land"); });
    }

    std::vector<std::string> heard;
};

TEST_F(Character, TheWalkerTellsOfItsJumpAndPlaysItsGaits) {
    RegisterHiddenType<JumpWatcher>("JumpWatcher");
    const auto watcher = hero->AddComponent<JumpWatcher>();
    AddWalker()->rollBackLength = 0;
    scene.RunFor(1);
    Hold(Key::Space, 1);
    EXPECT_THAT(watcher->heard, ElementsAre("jump", "apex", "land"));
    EXPECT_EQ(animator->CurrentState(1), "idle_001");

    Hold(Key::W, 1);
    EXPECT_EQ(animator->CurrentState(1), "walk");
    Input::InjectKey(Key::LeftShift, true);
    Hold(Key::S, 0.5);
    EXPECT_EQ(animator->CurrentState(1), "run_001");
    // One second forward at 2 units a second, then half a second back, leaves about 2 - 1 = 1.
    EXPECT_NEAR(Position().z, 1, 0.1f);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Character, TheWalkerRollsBackToItsLastSampleOfLevelGround) {
    hero->GetTransform().SetPosition({0, 0.02f, -10});
    hero->AddComponent<ThirdPersonController>();
    // No clips were assigned, and the count matches the four that AddWalker would set. It is read
    // before any step, so the messages must come while the component is added.
    EXPECT_EQ(log.Count("Turning off animations."), 4);
    Hold(Key::W, 300 * TestScene::DefaultStep);
    Hold(Key::Q, TestScene::DefaultStep);
    // Of the 300 steps walked at 2 units a second, 205 remain after Q: the hero returns to a
    // stored sample, not to its start.
    EXPECT_NEAR(Position().z, -10 + 205 * 2 * TestScene::DefaultStep, 0.05f);
}

TEST_F(Character, ThePadMovesTheCharacterAndTakesTurnsWithTheKeys) {
    hero->SetParent(scene.Add("player_in_scence"));
    const auto keys = AddWalker();
    // One world unit is 100 pixels, and the origin is in the middle of the screen.
    scene.Build(
        R"({"name": "UI_Camera", "components": {"Camera": {"orthographic": true, "orthographicSize": 3.6}}})");
    const auto pad = scene.Build(
        R"({"name": "Pad", "children": [{"name": "DirectionBackground"}, {"name": "DirectionPoint"}]})");
    scene.BuildOnCanvas(R"({"components": {"RectTransform": {}, "Image": {}, "PadcontrolPlayer": {}}})");
    const Transform& point = pad->FindChild("DirectionPoint")->GetTransform();
    scene.RunFor(1);

    scene.Press({640, 360});
    scene.MoveTo({940, 360});
    scene.RunFor(0.25);
    // The pointer is 300 pixels, or 3 units, from the centre, but the point stops 1 unit out.
    EXPECT_THAT(point.Position(), Near(Axis::Right));
    EXPECT_FALSE(keys->IsEnabled());
    EXPECT_EQ(animator->CurrentState(), "run_001");
    scene.RunFor(1);
    EXPECT_NEAR(Position().x, 4.5f, 0.05f);
    // The pad is still held here. The wall at 4.5 blocks the hero, and that alone brings back
    // idle.
    EXPECT_EQ(animator->CurrentState(), "idle_001");

    scene.Release({940, 360});
    EXPECT_EQ(point.Position(), Vec3());
    // The walker was disabled while the pad steered; a key press after the release enables it
    // again.
    Hold(Key::A, 0.1);
    EXPECT_TRUE(keys->IsEnabled());
}

}  // namespace
}  // namespace lumora
