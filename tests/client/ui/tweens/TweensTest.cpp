/*
 * Starts tweens from a script, lets the scene's time run and checks values, completions and final
 * poses. The first tests call TweenAgent directly on one box. The later ones queue items in a
 * TweenPlayer, which can run them all, by group or singly by index, and which raises its
 * completion event only for a run of all. Callbacks add words to the script's `heard` list, which
 * is not emptied between checks, so later expectations include earlier words.
 */
#include <gmock/gmock.h>

#include "client/ui/Types.h"
#include "client/ui/tweens/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Near.h"
#include "tests/support/TestScene.h"
#include "tests/support/script/TestScript.h"

namespace lumora {
namespace {

using namespace engine;

/// The script has the object `box` and counts what the functions `done(word)` and `track` hear.
class TweensTest : public testing::Test {
protected:
    TweensTest() {
        RegisterClientUiTypes();
        // The power is a static that one of the tests changes through the script, so each test
        // begins by setting it again.
        Tweens::alphaPowerParam = 2.2f;
        script.emplace();
        script->Set("box", box);
        script->Run(R"(
            heard, last = {}, nil
            function done(word) return function() heard[#heard + 1] = word end end
            function track(value) last = value end
        )");
    }

    std::string Heard() { return script->Evaluate<std::string>("table.concat(heard, ' ')"); }
    // The box is made without a CanvasGroup and the pointer is not checked here, so read the alpha
    // only after a fade has been started on it.
    float Alpha() const { return box->GetComponent<CanvasGroup>()->Alpha(); }

    LogCapture log;
    TestScene scene;
    std::optional<TestScript> script;
    // Declared below the scene because its initialiser adds the object to it.
    Ref<SceneObject> box = scene.Add("Box");
};

TEST_F(TweensTest, AFadeShowsTheEasedValueRaisedToThePower) {
    script->Run("TweenAgent.fade(box, 0, 0.5, 0.2, done('half'), track)");
    EXPECT_EQ(Alpha(), 0);
    scene.RunFor(0.5);
    // 0.5 raised to 2.2 is about 0.2176, while the script is told the plain 0.5.
    EXPECT_NEAR(Alpha(), 0.2176f, 1e-4f);
    EXPECT_EQ(script->Evaluate<float>("last"), 0.5f) << "the script hears the value before the power";

    script->Run("TweenAgent.fade(box, 0.5, 1, 1, done('whole'), track)");
    // The start value is written as it stands. The power comes in with the first step, which drops
    // the alpha to about 0.218 although the fade has barely moved.
    EXPECT_EQ(Alpha(), 0.5f) << "at once, without the power";
    scene.Step();
    EXPECT_NEAR(Alpha(), 0.218f, 1e-3f);
    scene.RunFor(0.3);
    // With a power of 1 the shown alpha and the value the script hears must be equal, even though
    // the fade was begun with 2.2.
    script->Run("TweenAgent.ChangeTweenAlphaPowerParam(1)");
    scene.Step();
    EXPECT_FLOAT_EQ(Alpha(), script->Evaluate<float>("last")) << "the running fade follows the new power";
    scene.RunFor(1);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(Heard(), "half whole");
}

TEST_F(TweensTest, OnlyATweenThatEndsByItselfCallsItsCompletion) {
    script->Run(R"(
        TweenAgent.scale(box, 2, 2, 2, 0.2, done("looped"), nil, true)
        TweenAgent.scale(box, Engine.Vec3.New(3, 3, 3), 0.2, done("once"), nil)
        TweenAgent.rotateZ(box, 90, 0.2, done("turned"), track)
    )");
    // One second is five times the duration, so the looping tween has passed its end several times
    // without reporting "looped".
    scene.RunFor(1);
    EXPECT_EQ(Heard(), "once turned");
    EXPECT_NEAR(script->Evaluate<float>("last"), 90, 1e-3f);

    // The first cancel also removes the scaling that still loops from above. The move covers 10
    // units in one second, so cancelling at half time leaves the box near x = 5, with "moved"
    // unheard.
    script->Run("TweenAgent.cancel(box); TweenAgent.moveLocal(box, 10, 0, 0, 1, done('moved'), track)");
    scene.RunFor(0.5);
    script->Run("TweenAgent.cancel(box)");
    const Vec3 stoppedAt = box->GetTransform().LocalPosition();
    scene.RunFor(1);
    EXPECT_EQ(box->GetTransform().LocalPosition(), stoppedAt);
    EXPECT_NEAR(stoppedAt.x, 5, 0.3f);
    EXPECT_EQ(Heard(), "once turned");

    script->Run("TweenAgent.moveRect(box, 5, 5, 0, 0.1, 2)");
    scene.RunFor(0.5);
    EXPECT_EQ(box->GetTransform().LocalPosition(), stoppedAt) << "a plain object has no anchored position";
    EXPECT_THAT(script->ErrorOf("TweenAgent.moveLocal(nil, 1, 2, 3, 1)"), testing::Not(testing::IsEmpty()));
}

TEST_F(TweensTest, EveryValueKindReachesTheUpdateFunction) {
    // Six numbers are a start and an end vector, so the last one heard is (4, 5, 6). The delayed
    // number takes 0.1 seconds after a wait of 0.5 and ends at 0.6, between the checks at 0.4 and
    // 0.9.
    script->Run(R"(
        seen = {}
        TweenAgent.value(box, 1, 2, 3, 4, 5, 6, 0.1, nil, function(v) seen.vector = v end)
        TweenAgent.value(box, Engine.Color.New(0, 0, 0, 0), Engine.Color.New(1, 0.5, 0, 1), 0.1, nil,
                         function(c) seen.color = c end)
        TweenAgent.valueEaseDelay(box, 0, 10, 0.1, done("number"), function(n) seen.number = n end, 3, 0.5)
    )");
    scene.RunFor(0.4);
    EXPECT_EQ(Heard(), "") << "the delay holds the number back";
    scene.RunFor(0.5);
    EXPECT_EQ(Heard(), "number");
    EXPECT_EQ(script->Evaluate<std::string>("seen.vector.x .. ' ' .. seen.vector.z"), "4 6");
    EXPECT_EQ(script->Evaluate<float>("seen.color.g"), 0.5f);
    EXPECT_EQ(script->Evaluate<float>("seen.number"), 10);
}

/// The script has `player` on `root`, and `Item(target, group, time, delay)` makes an item.
class TweenPlayerTest : public TweensTest {
protected:
    TweenPlayerTest() {
        // The base constructor has already made the script and its `heard` list, which the
        // completion handler added here writes to.
        script->Set("root", root);
        script->Run(R"(
            player = TweenPlayer.Get(root)
            function Item(target, group, time, delay)
                local item = TweenItem.New()
                item._target, item._nGroup, item._fTime, item._fDelay = target, group, time, delay or 0
                return item
            end
            player._OnComplete:Add(function(item) heard[#heard + 1] = "complete:" .. item._nGroup end)
        )");
    }

    Vec3 LocalPosition() const { return box->GetTransform().LocalPosition(); }

    Ref<SceneObject> root = scene.Add("Root");
};

TEST_F(TweenPlayerTest, AWholeRunEndsWithTheFirstOfTheLongestItems) {
    // Time plus delay gives ends at 1, 1.5 and 1.5 seconds. Groups 2 and 3 tie, and the earlier
    // one in the list carries the completion of the run, hence "complete:2".
    script->Run(R"(
        for group, times in ipairs({{1, 0}, {1, 0.5}, {0.5, 1}}) do
            local item = Item(box, group, times[1], times[2])
            item._tweenKind, item._mode_move, item._vtValue = TweenKind.Move, TweenCoordMode.LocalAppend,
                Engine.Vec3.New(1, 0, 0)
            player:AddTweenItem(item)
        end
        player:RunAllTween()
        player:RunAllTween()
    )");
    EXPECT_EQ(log.Count("IsTweening..."), 1) << "the second run starts nothing";
    scene.RunFor(1.4);
    // At 1.4 seconds group 3 is still on its way; at 1.6 everything is over. Index 7 lies beyond
    // the three items and counts as not running.
    EXPECT_TRUE(script->Evaluate<bool>("player:IsTweening() and player:IsGroupTweening(3)"));
    scene.RunFor(0.2);
    EXPECT_EQ(Heard(), "complete:2");
    EXPECT_FALSE(script->Evaluate<bool>("player:IsTweening() or player:IsTweening(7)"));

    // Group 9 has no items and starts nothing, while group 1 starts the item at index 0.
    script->Run("player:RunGroup(9); player:RunGroup(1)");
    EXPECT_TRUE(script->Evaluate<bool>("player:IsTweening(0) and not player:IsGroupTweening(9)"));
    scene.RunFor(2);
    EXPECT_EQ(Heard(), "complete:2") << "a group run raises no completion";
}

TEST_F(TweenPlayerTest, ItemsTakeTheirStartFromWhereTheirModeSays) {
    box->GetTransform().SetLocalPosition({0, 50, 0});
    script->Run(R"(
        local jump = Item(box, 0, 0.5)
        jump._vtMode, jump._vtFromValue = TweenAxisMode.Y, Engine.Vec3.New(0, -100, 0)
        player:AddTweenItem(jump)
        local grow = Item(root, 0, 0.5)
        grow._tweenKind, grow._vtMode, grow._fFromValue, grow._vtValue =
            TweenKind.Scale, TweenAxisMode.Y, 1, Engine.Vec3.New(2, 5, 0)
        player:AddTweenItem(grow)
        player:RunAllTween()
    )");
    // The from value counts from where the box stands, so it jumps to 50 - 100 = -50 at once and
    // then travels back to 50.
    EXPECT_EQ(LocalPosition(), Vec3(0, -50, 0));
    scene.RunFor(1);
    EXPECT_EQ(LocalPosition(), Vec3(0, 50, 0));
    // For a single axis the end is taken from x of the value, so y grows to 2 and the 5 is
    // ignored.
    EXPECT_EQ(root->GetTransform().LocalScale(), Vec3(1, 2, 1)) << "one axis ends at the first component";

    // The list is cleared first so that the fade sits at index 0, the one RunTween is given.
    script->Run(R"(
        local fade = Item(box, 0, 0.2)
        fade._tweenKind, fade._fFromValue, fade._fValue = TweenKind.Alpha, 0.5, 1
        player:ClearTweenList()
        player:AddTweenItem(fade)
        player:RunTween(0)
    )");
    EXPECT_EQ(Alpha(), 0.5f);
    scene.RunFor(1);
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(TweenPlayerTest, CancellingPutsTheTargetsBackWithoutCompletion) {
    script->Run(R"(
        local item = Item(box, 0, 1)
        item._tweenKind, item._mode_move, item._vtValue = TweenKind.Move, TweenCoordMode.Local,
            Engine.Vec3.New(10, 0, 0)
        player:AddTweenItem(item)
        player:RunAllTween()
    )");
    scene.RunFor(0.5);
    // At half time the box is under way to x = 10; cancelling returns it to its start. The further
    // second would show a move that went on or a late completion.
    script->Run("player:CancelAllTween(false)");
    EXPECT_EQ(LocalPosition(), Vec3());
    scene.RunFor(1);
    EXPECT_EQ(LocalPosition(), Vec3());
    EXPECT_EQ(Heard(), "");
}

TEST_F(TweenPlayerTest, ARunningItemStartsAgainOnlyWhenItMay) {
    script->Run(R"(
        item = Item(box, 0, 1)
        item._mode_move, item._vtValue = TweenCoordMode.LocalAppend, Engine.Vec3.New(10, 0, 0)
        player:AddTweenItem(item)
        first = player:RunTween(0)
    )");
    scene.RunFor(0.5);
    // The item is still running and may not restart, so no tween comes back.
    EXPECT_TRUE(script->Evaluate<bool>("player:RunTween(0) == nil"));
    script->Run("item._bMoveOnTweening = true; second = player:RunTween(0)");
    EXPECT_TRUE(script->Evaluate<bool>("second ~= nil and second.totalTime == 1"));
    scene.RunFor(2);
    // The first run had covered about 5 of its 10 units. The second adds 10 to that and ends near
    // 15, whereas a restart from the origin would stop at 10.
    EXPECT_GT(LocalPosition().x, 14) << "the second run went on from where the first had got to";

    // The player is inactive only during the call. Activating it afterwards must not bring the
    // refused run back.
    root->SetActive(false);
    script->Run("player:DelayRunAllTween()");
    root->SetActive(true);
    const Vec3 before = LocalPosition();
    scene.RunFor(2);
    EXPECT_EQ(LocalPosition(), before) << "an inactive player starts nothing";
}

TEST_F(TweenPlayerTest, AClipItemSweepsOneEdgeOfItsSquareAndThenLetsTheMaterialGo) {
    const Ref<SceneObject> banner = scene.Add("Banner");
    banner->AddComponent<RectTransform>();
    const Ref<RawImage> picture = banner->AddComponent<RawImage>();
    const Ref<Material> wipe = Create<Material>();
    picture->SetMaterial(wipe);
    script->Set("banner", banner);

    // Indexed by mode. At half time the value has gone from 0.5 to 0.25; modes 0 and 1 place it in
    // the first two components, modes 2 and 3 place 1 - 0.25 = 0.75 in the last two.
    const Vec4 halfWay[] = {{0.25f, 0, 1, 1}, {0, 0.25f, 1, 1}, {0, 0, 0.75f, 1}, {0, 0, 1, 0.75f}};
    for (int mode = 0; mode < 4; ++mode) {
        // The round before ended by taking the material off the picture, so it has to be put back
        // each time.
        picture->SetMaterial(wipe);
        script->Run(fmt::format(R"(
            player:ClearTweenList()
            local clip = Item(banner, 0, 1)
            clip._tweenKind, clip._mode_Clip, clip._fFromValue = TweenKind.Clip, {}, 0.5
            player:AddTweenItem(clip)
            player:RunTween(0)
        )",
                                mode));
        scene.RunFor(0.5);
        const Vec4 square = wipe->GetVector("_SquareV");
        for (int part = 0; part < 4; ++part) EXPECT_NEAR(square[part], halfWay[mode][part], 0.03f) << mode;
        scene.RunFor(1);
        EXPECT_NE(picture->GetMaterial(), wipe) << "mode " << mode << " ends on the default material";
    }

    picture->SetMaterial(wipe);
    // The list still holds the clip of mode 3. As the only item it is also the longest, so its end
    // action becomes the completion of the run.
    script->Run("player:RunAllTween()");
    scene.RunFor(2);
    EXPECT_EQ(picture->GetMaterial(), wipe) << "the completion of a whole run replaces the clearing";
    EXPECT_EQ(Heard(), "complete:0");
    // Modes 0 to 3 are the ones that sweep an edge. The script's list counts from 1, so this
    // changes the only item.
    script->Run("player._lstItems[1]._mode_Clip = 7; player:RunAllTween()");
    EXPECT_FALSE(script->Evaluate<bool>("player:IsTweening()")) << "another mode starts nothing";
}

TEST(TweenPlayer, AnItemFromATemplateKeepsThePoseItsTargetHadWhenThePlayerWasMade) {
    RegisterClientUiTypes();
    TestScene scene;
    const Ref<SceneObject> target = scene.Add("Target");
    target->GetTransform().SetLocalScale({2, 2, 2});
    target->GetTransform().SetLocalPosition({1, 2, 3});
    const auto item = std::make_shared<TweenItem>();
    item->_target = target;
    item->_tweenKind = TweenKind::Scale;
    item->_vtFromValue = Vec3(0);
    item->_vtValue = Vec3(4);
    item->_fTime = 1;
    // The item enters the list while the player is being made, without AddTweenItem, so the pose
    // to return to has to be recorded by the player itself.
    const Ref<TweenPlayer> player =
        scene.Add<TweenPlayer>([&](TweenPlayer& made) { made._lstItems.push_back(item); });

    player->RunAllTween();
    scene.RunFor(0.5);
    player->CancelAllTween(true);
    EXPECT_EQ(target->GetTransform().LocalScale(), Vec3(2));
    // The item only scales, but cancelling must leave the position and rotation as they were too.
    EXPECT_EQ(target->GetTransform().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(target->GetTransform().LocalRotation(), Quat());
}

}  // namespace
}  // namespace lumora
