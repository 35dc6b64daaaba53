/*
 * Lets two boxes meet, touch and part, in 3D and in 2D, as solid bodies and as triggers, and
 * checks which event ids a script hears and in what order.
 */
#include "client/core/events/Types.h"
#include "tests/support/TestScene.h"
#include "tests/support/script/TestScript.h"

using namespace engine;

namespace lumora {
namespace {

TEST(ContactRelay, AScriptHearsEveryPhaseOfCollisionsAndTriggers) {
    RegisterEventTypes();
    TestScene scene;
    TestScript script;
    // Ids from -20 up carry a collision record that holds the other collider; the ids below carry
    // the collider itself. The second argument is the object's own side.
    script.Run(R"(
        for id = -26, -15 do
            EventManagerAgent.addEventListener(id, function(notice, own)
                local other = id >= -20 and notice.collider or notice
                assert(other.name == "Gate" and own.name == "Hero")
                heard[#heard + 1] = id
            end, 2)
        end)");
    // The ids follow the phases, not their own order: for solid 3D boxes -15 on meeting, -17 while
    // touching and -16 on parting.
    const struct {
        std::string flat, isTrigger;
        std::vector<int> events;
    } cases[] = {{"", "false", {-15, -17, -16}},
                 {"", "true", {-21, -23, -22}},
                 {"2D", "false", {-18, -20, -19}},
                 {"2D", "true", {-24, -26, -25}}};
    for (const auto& [flat, isTrigger, events] : cases) {
        script.Run("heard = {}");
        const auto gate = scene.Build(
            fmt::format(R"({{"name": "Gate", "components": {{"BoxCollider{}": {{"isTrigger": {}}}}}}})", flat,
                        isTrigger));
        const auto hero = scene.Build(fmt::format(
            R"({{"name": "Hero", "components": {{"BoxCollider{0}": {{}}, "EventCollision{0}": {{}}}}}})",
            flat));
        scene.StepFrames(2);
        hero->GetTransform().SetPosition({5, 0, 0});
        scene.StepFrames(2);
        EXPECT_EQ(script.Evaluate<std::vector<int>>("heard"), events);
        // A gate left behind could touch the next hero too.
        gate->Destroy();
        hero->Destroy();
    }
}

}  // namespace
}  // namespace lumora
