/*
 * Drives a capsule through Walk against real collision bodies and checks where its feet end and
 * which sides it reports touching. The fixture lays a floor, each test adds obstacles, StandAt
 * settles the walker on the ground, and Step repeats one motion. Position and flags stay in the
 * walker between steps, so each check depends on the moves before it.
 */
#include "engine/physics/CapsuleWalk.h"

#include <list>

#include "tests/support/Near.h"

namespace engine {
namespace {

/// A capsule of height 2 above a large floor whose top is at height 0.
class CapsuleWalk : public testing::Test {
protected:
    CapsuleWalk() { AddBox({0, -0.5f, 0}, {500, 0.5f, 500}); }

    CollisionBody& AddBox(Vec3 centre, Vec3 halfSize, Vec3 angles = {}) {
        return bodies.emplace_back(space, BoxShape{halfSize}, Pose{centre, FromEuler(angles)});
    }

    // The ramp starts at x 2 and runs 20 units along x, so 30 degrees gives a rise of about 11.5.
    void AddRamp(float degrees) {
        const float rise = 20 * std::tan(glm::radians(degrees));
        const MeshShape ramp{{{2, 0, -9}, {2, 0, 9}, {22, rise, 9}, {22, rise, -9}}, {0, 1, 2, 0, 2, 3}};
        bodies.emplace_back(space, ramp, Pose{});
    }

    void Step(Vec3 motion, int times = 1) {
        for (int step = 0; step < times; ++step) {
            // The body has to follow the walker before each walk, since Step moves it nowhere
            // else.
            self.Place({.position = walker.centre});
            Walk(walker, self, motion);
        }
    }

    // Starts slightly above the feet asked for and moves down, so the walker really lands and has
    // its ground flag set.
    void StandAt(Vec3 feet) {
        walker.centre = feet + Vec3(0, 1.1f, 0);
        Step({0, -1, 0});
    }

    Vec3 Feet() const { return walker.centre - Vec3(0, 1 + WalkerSkin, 0); }

    std::shared_ptr<CollisionSpace> space = std::make_shared<CollisionSpace>();
    // A list keeps its elements in place, so a reference from AddBox survives later additions.
    std::list<CollisionBody> bodies;
    Walker walker{.capsule = {0.5f, 0.5f}, .centre = {0, 5, 0}};
    // Declared after space and walker because it is built from both.
    CollisionBody self{space, walker.capsule, {}};
};

TEST_F(CapsuleWalk, LandsAndStaysGroundedWithoutBeingPushedDown) {
    Step({0, -1, 0});
    EXPECT_EQ(walker.flags, CollisionFlags::None);
    Step({0, -50, 0});
    EXPECT_THAT(Feet(), Near(Vec3(0, 0, 0), 0.005f));
    for (int step = 0; step < 200; ++step) {
        Step({0.1f, 0, 0.05f});
        ASSERT_EQ(walker.flags, CollisionFlags::Below) << step;
    }
    EXPECT_THAT(Feet(), Near(Vec3(20, 0, 10), 0.01f));
}

TEST_F(CapsuleWalk, SlidesAlongAWallAndStopsInACornerAtAnySpeed) {
    AddBox({3, 1, 0}, {0.05f, 1, 50});
    AddBox({0, 1, 10}, {50, 1, 0.05f});
    StandAt({0, 0, 0});
    Step({0.1f, 0, 0.1f}, 50);
    EXPECT_EQ(walker.flags, CollisionFlags::Sides | CollisionFlags::Below);
    // The wall's near face is at 2.95; less the radius of 0.5 and a small gap, the centre stops
    // near 2.43.
    EXPECT_THAT(Feet(), Near(Vec3(2.43f, 0, 5), 0.02f));
    Step({100, 0, 100}, 3);
    EXPECT_THAT(Feet(), Near(Vec3(2.43f, 0, 9.43f), 0.02f));
}

TEST_F(CapsuleWalk, ClimbsOnlyLowStepsAndGentleSlopes) {
    const struct {
        float step, slope;
        bool climbs;
    } cases[] = {{0.1f, 0, true}, {0.28f, 0, true}, {0.4f, 0, false},
                 {1, 0, false},   {0, 30, true},    {0, 60, false}};
    for (auto [step, slope, climbs] : cases) {
        if (step > 0) AddBox({12, 0, 0}, {10, step, 10});
        if (slope > 0) AddRamp(slope);
        StandAt({0, 0, 0});
        Step({0.05f, 0, 0}, 200);
        // A free walk covers 200 * 0.05 = 10. A blocked one stops about a radius before x 2, and
        // the wide tolerance covers both the step and the steep ramp.
        EXPECT_NEAR(Feet().x, climbs ? 10 : 1.6f, 0.3f) << step << " " << slope;
        for (int back = 0; back < 200; ++back) {
            Step({-0.05f, 0, 0});
            ASSERT_TRUE(HasFlag(walker.flags, CollisionFlags::Below)) << step << " " << slope << " " << back;
        }
        EXPECT_NEAR(Feet().y, 0, 0.01f);
        // Takes away this case's obstacle and leaves the floor for the next one.
        bodies.pop_back();
    }
}

TEST_F(CapsuleWalk, BumpsItsHeadLeavesOverlapsAndPassesTriggers) {
    AddBox({0, 3.5f, 0}, {1, 0.5f, 1});
    AddBox({5, 1, 0}, {1, 1, 1}).isTrigger = true;
    walker.centre = {0, 0.7f, 0};
    Step({});
    EXPECT_THAT(Feet(), Near(Vec3(0, 0, 0), 0.01f));
    Step({0, 5, 0});
    EXPECT_EQ(walker.flags, CollisionFlags::Above);
    // The ceiling is at 3 and the capsule is 2 high, which leaves 1, less the gap above the head
    // and the one Feet subtracts.
    EXPECT_NEAR(Feet().y, 0.96f, 0.01f);
    Step({0, -5, 0});
    Step({0.1f, 0, 0}, 100);
    EXPECT_NEAR(Feet().x, 10, 0.01f);
}

}  // namespace
}  // namespace engine
