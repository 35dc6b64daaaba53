/*
 * Drives raycasts and navigation from Lua in small scenes that C++ builds first. What a query
 * returns is asserted inside the chunk, while movement is checked afterwards on the agent's
 * transform, with a tolerance.
 */
#include "client/core/script/facades/Types.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/support/Near.h"
#include "tests/support/TestScene.h"
#include "tests/support/script/TestScript.h"

namespace lumora {
namespace {

using namespace engine;

struct WorldFromScripts : testing::Test {
    WorldFromScripts() {
        RegisterFacadeTypes();
        script.emplace();
        script->Run("Utils, V = ScriptUtils, Engine.Vec3.New");
    }

    TestScene scene;
    std::optional<TestScript> script;
};

TEST_F(WorldFromScripts, RaysFillTheKeptRecordsWithTheLayersAsked) {
    const struct {
        float x;
        int layer;
    } boxes[] = {{5, 9}, {10, 0}, {15, 2}};
    // The cubes have an edge of 1, so a ray from the origin along x meets their faces at 4.5, 9.5
    // and 14.5. Doubled braces are how fmt writes a single one.
    for (auto [x, layer] : boxes) {
        scene.Build(fmt::format(R"({{"position": [{}, 0, 0], "components": {{"BoxCollider": {{}}}}}})", x))
            ->SetLayer(layer);
    }
    // Cast reads just the first `count` records, because the array is reused and may hold older
    // hits behind them. A length of 9 ends before the face at 9.5, bits 2 and 0 pick the last two
    // boxes, and an array of one record limits the result to one hit.
    script->Run(R"(
        local function Cast(hits, ...)
            local count = Engine.Physics.RaycastNonAlloc(V(0, 0, 0), V(1, 0, 0), hits, ...)
            local distances = {}
            for index = 1, count do distances[index] = math.floor(hits[index].distance * 100 + 0.5) / 100 end
            return table.concat(distances, " ")
        end
        local hits = Utils.GetRaycastHitArray(3)
        assert(#hits == 3 and hits[3].distance == 0)
        assert(Cast(hits) == "4.5 9.5", "the default layers leave out Ignore Raycast")
        assert(Cast(hits, 100, bit.lshift(1, 9)) == "4.5")
        assert(Cast(hits, 100, bit.bor(bit.lshift(1, 2), 1)) == "9.5 14.5")
        assert(Cast(hits, 9) == "4.5")
        assert(hits[1].collider.transform.position.x == 5)
        assert(Cast(Utils.GetRaycastHitArray(1), 100, -1) == "4.5")
        assert(#Utils.GetRaycastHitArray(0) == 0 and not pcall(Utils.GetRaycastHitArray, -1)))");
}

TEST_F(WorldFromScripts, AskTheMeshAndMoveAnAgentByAnOffsetOrToAGoal) {
    // The floor is 1 thick and centred at y = -0.5, so its top lies at 0 and its edges at 10 on
    // either side.
    scene.Build(R"({"components": {"NavMeshSurface": {}}, "children": [
        {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}}]})");
    const auto agent = scene.Add<NavMeshAgent>();
    script->Set("agent", agent);
    script->Run(
        "Utils.NavMeshAgentMoveByRelative(agent, 3, 0, 1) Utils.NavMeshAgentMoveByRelative(nil, 1, 1, 1)");
    EXPECT_THAT(agent->GetTransform().Position(), Near(Vec3(3, 0, 1), 0.15f));
    // The offset asks for z = 1 - 50 = -49, but the agent stops where the mesh ends, a little
    // inside the floor's edge at -10.
    script->Run("Utils.NavMeshAgentMoveByRelative(agent, 0, 0, -50)");
    EXPECT_THAT(agent->GetTransform().Position(), Near(Vec3(3, 0, -9.25f), 0.4f));

    // A navigation ray returns the point where it leaves the mesh, and nil if it reaches its end,
    // as it does at x = 5.
    script->Run(R"(
        local NavMesh = Engine.AI.NavMesh
        assert(math.abs(NavMesh.NearestPoint(V(3, 5, 1), 10).y) < 0.2 and not NavMesh.NearestPoint(V(50, 0, 0), 1))
        local edge = NavMesh.Raycast(V(0, 0, 0), V(30, 0, 0))
        assert(edge.x > 8 and edge.x <= 10 and not NavMesh.Raycast(V(0, 0, 0), V(5, 0, 0)))
        assert(agent:SetDestination(V(-5, 0, 0)) and agent.hasPath))");
    // From about (3, -9.25) to (-5, 0) the way is roughly 12.2 units, which this time must be
    // enough for.
    scene.RunFor(5);
    EXPECT_THAT(agent->GetTransform().Position(), Near(Vec3(-5, 0, 0), 0.25f));
}

}  // namespace
}  // namespace lumora
