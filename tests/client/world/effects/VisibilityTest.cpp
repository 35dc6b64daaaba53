/*
 * Tests effects that show, hide, delay or destroy objects, and the components that look after
 * trails, distortion and effect levels. Most tests build a small tree from JSON, step the scene
 * and ask which objects are active or which members have changed. Hiding is an input as well as a
 * result: one timer goes on while its object is hidden, another waits until its target is hidden,
 * and showing an effect again wipes its trails.
 */
#include "client/world/effects/DelayedVisibility.h"
#include "client/world/effects/EffectInfo.h"
#include "client/world/effects/EffectLevel.h"
#include "client/world/effects/EffectRoot.h"
#include "client/world/effects/ParticleDelay.h"
#include "client/world/effects/ParticlePreView.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/client/world/effects/EffectsFixture.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/stage/TestStage.h"

namespace lumora {
namespace {

using Visibility = EffectsTest;

TEST_F(Visibility, TimersSwitchTheirTargetFrameByFrame) {
    // The entries of ChangeData need not be in order of time, and one may have no target.
    const struct {
        const char* component;
        const char* shown;
    } cases[] = {
        {R"("DelayChange": {"ChangeData": [["A", 0, true]]})", "-###"},
        {R"("DelayChange": {"ChangeData": [["B", 0, true], ["A", 0.03, false]]})", "##--"},
        {R"("DelayChange": {"ChangeData": [["A", 0.01, true], ["A", 0.05, false], [null, 0, true]]})",
         "-##-"},
        {R"("DelayedActivate": {"target": "A", "delay": 0})", "-###"},
        {R"("DelayedActivate": {"target": "A", "delay": 0.05})", "---#"},
        {R"("DelayedDeactivate": {"target": "A", "delay": 0})", "----"},
        {R"("DelayedDeactivate": {"target": "A", "delay": 0.03})", "##--"},
    };
    for (auto [component, expected] : cases) {
        const auto target = Effect(component)->FindChild("A");
        std::string shown;
        // The state is noted before each step, so the first sign is the one right after the effect
        // is built. A target that is yet to be shown is already hidden there, and even a delay of
        // 0 takes one frame to show it. DelayedDeactivate with a delay of 0 has hidden its target
        // by then.
        for (; shown.size() < 4; scene.Step()) shown += target->IsActive() ? '#' : '-';
        EXPECT_EQ(shown, expected) << component;
    }
}

TEST_F(Visibility, DelayedActivateDoesNotCountWhileItsTargetIsShown) {
    const auto effect = Effect(R"("DelayedActivate": {"target": "A", "delay": 1})");
    const auto target = effect->FindChild("A");
    target->SetActive(true);
    // Had these 5 s counted, the target would be shown again soon after it is hidden below.
    scene.RunFor(5);
    target->SetActive(false);
    scene.RunFor(0.9);
    EXPECT_FALSE(target->IsActive());
    scene.RunFor(0.2);
    EXPECT_TRUE(target->IsActive());
}

TEST_F(Visibility, PreviewsShowTheStateOfAGivenTime) {
    const auto effect = Effect(R"("DelayedActivate": {"target": "A", "delay": 1},
                                  "DelayedDeactivate": {"target": "B", "delay": 1})");
    // The times run backwards, so a state must come from the given time and not from the one
    // before. At exactly 1 both targets are hidden.
    for (const float time : {2.0f, 1.0f, 0.5f}) {
        effect->GetComponent<DelayedActivate>()->UpdateAnimation(time);
        effect->GetComponent<DelayedDeactivate>()->UpdateAnimation(time);
        EXPECT_EQ(effect->FindChild("A")->IsActive(), time > 1);
        EXPECT_EQ(effect->FindChild("B")->IsActive(), time < 1);
    }

    const auto preview = scene.Add<ParticlePreView>();
    preview->UpdateEffect(0.95f);
    scene.Step();
    // Until now the preview did not play, so the frame before left its time at 0.95. The result
    // fits frames of 0.02 s: the third leads past 1 and back to 0, and the fourth gives 0.02.
    preview->isPlay = true;
    scene.StepFrames(4);
    EXPECT_NEAR(preview->time, 0.02f, 1e-5);
}

TEST_F(Visibility, DestroyObjEndsItsObjectEvenWhileHidden) {
    const auto effect = Effect(R"("DestroyObj": {})");
    scene.RunFor(1.9);
    // Hidden at 1.9 s, the object is still gone by 2.1 s. A Ref tests false once its object is
    // destroyed.
    effect->SetActive(false);
    EXPECT_TRUE(effect);
    scene.RunFor(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(Visibility, ParticleDelayHoldsBackWhatIsEnabledAfterIt) {
    const auto effect = scene.Build(R"({"components": {"ParticleDelay": {"delayTime": 0.5}}, "children": [
        {"components": {"Animator": {}, "ParticleSystem": {"emission": {"bursts": [[0, 5]]}}}},
        {"name": "Off", "active": false}]})");
    // The passes end at 0.3 and 0.6 s, on either side of the delay of 0.5. The burst of five comes
    // at the system's own time 0, so five particles mean that it has started.
    for (const bool isOver : {false, true}) {
        scene.RunFor(0.3);
        EXPECT_EQ(effect->GetComponentInChildren<ParticleSystem>()->ParticleCount() >= 5, isOver);
        EXPECT_EQ(effect->GetComponentInChildren<Animator>()->IsEnabled(), isOver);
    }
    // DelayFunc also shows a child that was inactive from the beginning.
    effect->GetComponent<ParticleDelay>()->DelayFunc();
    EXPECT_TRUE(effect->FindChild("Off")->IsActive());
}

TEST_F(Visibility, RootsWipeTheirTrails) {
    const auto holder =
        scene.Build(R"({"components": {"BindEffectCollector": {}, "BindEffectRoot": {}}, "children": [
        {"children": [{"components": {"BindEffectRoot": {"EffectLevel": "HIGH"}},
                       "children": [{"components": {"TrailRenderer": {}}}]}]},
        {"active": false, "components": {"BindEffectRoot": {}}}]})");
    const auto collector = holder->GetComponent<BindEffectCollector>();
    // A second call must not list the same roots twice.
    collector->OneKeyAdd();
    collector->OneKeyAdd();
    ASSERT_EQ(collector->effects.size(), 2);
    EXPECT_EQ(collector->effects[0]->EffectLevel, BindEffectRoot::Level::HIGH);

    SceneObject& effect = collector->effects[0]->Owner();
    const auto trail = effect.GetComponentInChildren<TrailRenderer>();
    const std::function<void()> wipes[] = {[&] { collector->Reset(); }, [&] { ShowAgain(effect); },
                                           [&] { effect.SetParent(scene.Add("Elsewhere")); }};
    for (const auto& wipe : wipes) {
        // Three moves give exactly three points only if the wipe before left none behind. A wipe
        // takes effect at once, without a frame.
        for (int frame = 0; frame < 3; ++frame) {
            effect.GetTransform().MoveLocally(Axis::Right);
            scene.Step();
        }
        EXPECT_EQ(trail->Points().size(), 3);
        wipe();
        EXPECT_TRUE(trail->Points().empty());
    }
}

TEST_F(Visibility, TheTrailGuardGivesTimesBackInTheSecondFrameAsFarAsBothListsGo) {
    // The list has one trail, the effect itself, and two times, so the surplus 4 is ignored.
    const auto effect =
        Effect(R"("TrailRenderer": {}, "EffectTRHandler": {"trailList": ["."], "timeList": [3, 4]})");
    ShowAgain(effect);
    for (const float time : {0.0f, 3.0f}) {
        scene.Step();
        EXPECT_EQ(effect->GetComponent<TrailRenderer>()->time, time);
    }
}

TEST_F(Visibility, ScriptsFindAndSwitchEffectChildren) {
    const auto model =
        scene.Build(R"({"components": {"ObjectEffectManager": {}, "EffectLevel": {}}, "children": [
        {"name": "EFF_fire"}, {"name": "eff", "children": [{"name": "eff_deep"}]}, {"name": "eff_smoke"}]})");
    TestScript script;
    script.Set("model", model);
    // The search takes direct children whose names begin with eff_ in either case. The child eff
    // lacks the underscore, and eff_deep lies a level too deep, so it stays active below.
    script.Run(R"(
        local manager = model:GetComponent(ObjectEffectManager)
        manager:SearchEffectObjs()
        local found = manager.effectGosArr
        assert(#found == 2 and found[1].name == "EFF_fire" and found[2].name == "eff_smoke")
        manager:SetEffectActive(false))");
    EXPECT_FALSE(model->FindChild("eff_smoke")->IsActive());
    EXPECT_TRUE(model->FindChild("eff/eff_deep")->IsActive());
    EXPECT_EQ(model->GetComponent<EffectLevel>()->effect3, model->FindChild("eff_smoke"));
}

TEST_F(Visibility, AnyRendererCountsAsDistortionButOnlyDistortingOnesAreSwitched) {
    EXPECT_FALSE(Effect(R"("EffectInfo": {})")->GetComponent<EffectInfo>()->hasDistort());

    for (const std::string shader :
         {"Custom/Particle-Add-Distort", "Custom/Particle-Add-Distort2", "Custom/Plain"}) {
        const auto effect = Effect(R"("EffectInfo": {})");
        const auto part = effect->FindChild("A");
        part->AddComponent<MeshRenderer>()->SetSharedMaterial(MaterialOf("#shader " + shader + "\n#pass\n"));
        const auto info = effect->GetComponent<EffectInfo>();
        // The list is filled when hasDistort is first read, so this call changes nothing and the
        // same call after the read does.
        info->SetDistortVisible(false);
        EXPECT_TRUE(part->IsActive()) << "nothing is listed before the first read";
        EXPECT_TRUE(info->hasDistort());
        info->SetDistortVisible(false);
        EXPECT_EQ(part->IsActive(), shader == "Custom/Plain");
    }
}

TEST(ParticleUtil, EmitsOnlyWhileInView) {
    RegisterEffectTypes();
    TestStage stage;
    const auto effect = stage.Build(R"({"children": [{"name": "Child", "components": {"ParticleSystem": {}}}],
        "components": {"ParticleUtil": {}, "ParticleRenderer": {}, "ParticleSystem": {"main": {"startLifetime": 0.1}}}})");
    // The object leaves the view at height 50 and comes back, so emission has to be switched on
    // again too. Only the parent has a ParticleUtil and a renderer, yet the child's system must
    // follow.
    for (const float y : {0.0f, 50.0f, 0.0f}) {
        effect->GetTransform().SetPosition({0, y, 0});
        stage.RunFor(0.2);
        for (const auto& system : effect->GetComponentsInChildren<ParticleSystem>()) {
            EXPECT_EQ(system->emission.enabled, y == 0);
        }
    }
}

}  // namespace
}  // namespace lumora
