/*
 * Walks an agent through a small scene in simulated steps and compares where it ends up with
 * distances worked out by hand. Each test sets a destination, steps the scene directly or through
 * Walk, and then reads the agent's transform. The tests share only what the fixture's constructor
 * builds, so each one begins at x = -8 on the lower island.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/Types.h"
#include "tests/support/Near.h"
#include "tests/support/TestScene.h"

namespace engine {
namespace {

/// An agent on an island from x = -10 to 10; another lies from 14 to 34, and a link leads there.
class NavMeshAgentTest : public testing::Test {
protected:
    NavMeshAgentTest() {
        RegisterNavigationTypes();
        scene.Build(R"({"components": {"NavMeshSurface": {}}, "children": [
            {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}},
            {"position": [24, 2.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}},
            {"name": "Start", "position": [9, 0, 5]}, {"name": "End", "position": [15, 3, 5]},
            {"components": {"NavMeshLink": {"startTransform": "Start", "endTransform": "End", "bidirectional": false}}}]})");
        agent = scene.Add<NavMeshAgent>();
        agent->speed = 5;
        agent->GetTransform().SetPosition({-8, 0, 0});
    }

    /// Runs until the agent has no way left, and gives where it has been.
    std::vector<Vec3> Walk() {
        std::vector<Vec3> trail;
        // The cap ends the loop if the agent never arrives. With no path at the start the trail
        // stays empty, so a destination must be set before calling back() on it.
        while (agent->HasPath() && trail.size() < 2000) {
            scene.Step();
            trail.push_back(agent->GetTransform().Position());
        }
        return trail;
    }

    TestScene scene;
    Ref<NavMeshAgent> agent;
};

TEST_F(NavMeshAgentTest, WalksAtItsSpeedAndGoesRoundAnObstacleThatStartsToCarve) {
    const auto crate =
        scene.Build(R"({"components": {"NavMeshObstacle": {"size": [2, 2, 8]}, "BoxCollider": {}}})");
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    EXPECT_NEAR(agent->RemainingDistance(), 16, 0.3f);
    scene.RunFor(1);
    // One second at speed 5 leads from x = -8 to -3.
    EXPECT_THAT(agent->GetTransform().Position(), Near(Vec3(-3, 0, 0), 0.25f));
    EXPECT_THAT(agent->GetTransform().Forward(), Near(Axis::Right));

    // Carving begins while the agent is already under way, so the path it holds must change too.
    crate->GetComponent<NavMeshObstacle>()->carving = true;
    const std::vector<Vec3> trail = Walk();
    // The crate reaches 1 along x and 4 along z; each point must clear one of these by 0.2.
    for (Vec3 point : trail) ASSERT_TRUE(std::abs(point.x) > 1.2f || std::abs(point.z) > 4.2f) << point.x;
    EXPECT_THAT(trail.back(), Near(Vec3(8, 0, 0), 0.25f));
    EXPECT_EQ(agent->Destination(), agent->GetTransform().Position());
}

TEST_F(NavMeshAgentTest, CrossesALinkOneWayEvenWhenRedirectedOnIt) {
    agent->SetDestination({30, 3, 0});
    while (agent->HasPath() && agent->GetTransform().Position().x < 11) scene.Step();
    // At x = 11 the agent is over the gap between 10 and 14, where only the link can carry it.
    EXPECT_TRUE(agent->IsOnLink());
    agent->SetDestination({20, 3, -5});
    EXPECT_THAT(Walk().back(), Near(Vec3(20, 3, -5), 0.25f));

    agent->SetDestination({0, 0, 0});
    // The link does not lead back, so the agent stops at the near rim: 14 plus a margin of 0.75.
    EXPECT_THAT(Walk().back(), Near(Vec3(14.75f, 3, 0), 0.4f));
    EXPECT_FALSE(agent->SetDestination({500, 0, 0}));
}

TEST_F(NavMeshAgentTest, StopsShortWhenAskedAndIsNeverMovedOffTheMesh) {
    agent->stoppingDistance = 3;
    agent->SetDestination({8, 0, 0});
    EXPECT_NEAR(Walk().back().x, 5, 0.02f);
    agent->Move({0, 0, -50});
    // The floor ends at z = -10, and the same margin of 0.75 leaves -9.25.
    EXPECT_THAT(agent->GetTransform().Position(), Near(Vec3(5, 0, -9.25f), 0.4f));
}

}  // namespace
}  // namespace engine
