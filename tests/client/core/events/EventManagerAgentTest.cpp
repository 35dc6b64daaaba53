/*
 * Drives the event manager from the scripts' side and checks what reaches them from the engine's.
 * A listener is added under an id with the number of arguments it takes, and a dispatch with
 * another number passes it by. The scripts keep their results in the global heard, which starts as
 * a count and is replaced by the notice or a list where a test needs that. For animation, a relay
 * component turns a message sent to its object into event -14.
 */
#include <gtest/gtest.h>

#include "client/core/events/EventManager.h"
#include "client/core/events/EventRelays.h"
#include "client/core/events/Types.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Types.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TestScene.h"
#include "tests/support/clips/TestClips.h"
#include "tests/support/script/TestScript.h"

namespace lumora {
namespace {

class EventManagerAgentTest : public testing::Test {
protected:
    EventManagerAgentTest() {
        RegisterEventTypes();
        script.state.BindTypes();
        script.Run("agent, heard = EventManagerAgent, 0; function Count() heard = heard + 1 end");
    }

    engine::TestScene scene;
    engine::TestScript script;
};

TEST_F(EventManagerAgentTest, EachAddIsAListenerWithItsOwnHandle) {
    // The listener for 4 arguments gets a handle but no call, and a removal that names 1 argument
    // removes nothing, so the first dispatch counts 2. The removal under 501 uses up the second
    // handle without finding its listener, which is why the last dispatch still adds 1.
    script.Run(R"(
        local first = agent.addEventListener(500, Count, 0)
        assert(agent.addEventListener(500, Count, 4) == first + 1)
        local second = agent.addEventListener(500, Count, 0)
        agent.removeEventListener(500, first, 1)
        agent.dispatchEvent(500)
        assert(heard == 2)

        agent.removeEventListener(500, first, 0)
        agent.removeEventListener(501, second, 0)
        agent.removeEventListener(500, second, 0)
        agent.dispatchEvent(500)
        assert(heard == 3, "a handle that was spent under another id leaves its listener")
    )");
    // RemoveAll drops the listeners but does not start the handles again from the beginning.
    EventManager::Instance().RemoveAll();
    script.Run("agent.dispatchEvent(500); assert(heard == 3 and agent.addEventListener(500, Count, 0) >= 3)");
}

TEST_F(EventManagerAgentTest, ArgumentsArriveAsTheyAreAndNilCounts) {
    // Two arguments do not reach a listener for three, while a trailing nil counts as the third,
    // so heard ends at 1.
    script.Run(R"(
        local payload = {}
        agent.addEventListener(7, function(a, b, c) assert(a == payload and b == Count and c == nil); Count() end, 3)
        agent.dispatchEvent(7, payload, Count)
        agent.dispatchEvent(7, payload, Count, nil)
        assert(heard == 1)

        agent.addEventListener(8, function() error("from the listener") end, 0)
        local ok, problem = pcall(agent.dispatchEvent, 8)
        assert(not ok and problem:find("from the listener"))
    )");
}

TEST_F(EventManagerAgentTest, TheAnimationRelayRaisesItsNotice) {
    script.Run("agent.addEventListener(-14, function(notice) heard = notice end, 1)");
    engine::SceneObject& animated = scene.Add<EventAnimation>()->Owner();
    animated.SendMessage("AnimationMessage", "step");
    EXPECT_EQ(script.Evaluate<std::string>("heard"), "step");

    engine::RegisterAnimationTypes();
    const engine::AnimationEvent event{
        .functionName = "AnimationMessage", .stringParameter = "hit", .intParameter = 2};
    EXPECT_TRUE(event.SendTo(animated));
    EXPECT_EQ(script.Evaluate<std::string>("heard.stringParameter .. heard.intParameter"), "hit2");
}

TEST_F(EventManagerAgentTest, AClipsEventReachesTheScriptsWithItsRecord) {
    engine::RegisterAnimationTypes();
    script.Run(R"(
        heard = {}
        agent.addEventListener(-14, function(event)
            heard[#heard + 1] = event.stringParameter .. event.intParameter
        end, 1)
    )");
    const auto hero = scene.Add("Hero");
    hero->AddComponent<EventAnimation>();
    const engine::AnimationEvent burst{
        .time = 0.5f, .functionName = "AnimationMessage", .stringParameter = "burst", .intParameter = 3};
    hero->AddComponent<engine::ClipPlayer>([&](engine::ClipPlayer& player) {
        player.SetDefaultClip(
            engine::MovingClip("Skill", "Hand", {}, {}, engine::WrapMode::Default, {burst}));
    });
    // The run goes well past the event at 0.5 s, so an event raised twice would show in the list.
    scene.RunFor(1.5, 0.1);
    EXPECT_EQ(script.Evaluate<int>("#heard"), 1);
    EXPECT_EQ(script.Evaluate<std::string>("heard[1]"), "burst3");
}

}  // namespace
}  // namespace lumora
