/*
 * Builds meshes from flat square floors and asks them for routes, edges, slides and nearest
 * points. Update hands a mesh its carvings and links, and the queries after it must answer by the
 * new lists. Expected values follow from the floor sizes and the margin that the mesh keeps from
 * rims and carvings.
 */
#include "engine/navigation/WalkableMesh.h"

#include "engine/base/Error.h"
#include "engine/physics/Shape.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Near.h"

namespace engine {
namespace {

/// Square floors whose tops are at height 0.
std::vector<Vec3> Floors(std::initializer_list<float> centresAlongX, float halfSide) {
    std::vector<Vec3> corners;
    // A box half a unit high on each side of y = -0.5 has its top at 0.
    for (float x : centresAlongX)
        AppendTriangles(BoxShape{{halfSide, 0.5f, halfSide}}, {{x, -0.5f, 0}}, corners);
    return corners;
}

NavCarving Block(float halfX, float halfZ) {
    return {.outline = {{-halfX, 0, -halfZ}, {halfX, 0, -halfZ}, {halfX, 0, halfZ}, {-halfX, 0, halfZ}},
            .height = 2};
}

float LengthOf(const NavRoute& route) {
    float length = 0;
    for (size_t corner = 1; corner < route.corners.size(); ++corner) {
        length += glm::distance(route.corners[corner - 1].position, route.corners[corner].position);
    }
    return length;
}

TEST(WalkableMesh, RoutesBendRoundACarvingOnlyWhileItIsThere) {
    WalkableMesh mesh({}, Floors({0}, 32));
    const Vec3 start(-10, 0, 1);
    const Vec3 goal(10, 0, 1);
    EXPECT_NEAR(LengthOf(mesh.FindRoute(start, goal)), 20, 0.5f);
    EXPECT_FALSE(mesh.FindEdge(start, goal));

    EXPECT_TRUE(mesh.Update({Block(1, 8)}, {}));
    // The same carvings a second time change nothing, and Update says so by returning false.
    EXPECT_FALSE(mesh.Update({Block(1, 8)}, {}));
    EXPECT_TRUE(mesh.FindRoute(start, goal).reachesGoal);
    // With a margin of 0.5 the corners to pass are at x = -1.5 and 1.5, z = 8.5. Each slanted leg
    // is about 11.3 long and the stretch between them 3, which makes nearly 26.
    EXPECT_NEAR(LengthOf(mesh.FindRoute(start, goal)), 26, 1);
    EXPECT_THAT(mesh.FindEdge(start, goal).value(), Near(Vec3(-1.5f, 0, 1), 0.3f));
    // The step along x is held at the margin while the step along z goes through in full.
    EXPECT_THAT(mesh.Slide({-2, 0, 1}, {-1, 0, 2}).value(), Near(Vec3(-1.5f, 0, 2), 0.3f));
    // The nearest walkable point is about 1.5 away, beyond the search distance of 1.
    EXPECT_FALSE(mesh.Nearest({0, 0, 0}, 1));

    // Empty lists take the earlier carving away, since each update replaces what was there.
    mesh.Update({}, {});
    EXPECT_NEAR(LengthOf(mesh.FindRoute(start, goal)), 20, 0.5f);
}

TEST(WalkableMesh, ALinkLeadsOneWayForAgentsThatMayUseItsArea) {
    WalkableMesh mesh({}, Floors({-20, 20}, 10));
    const Vec3 west(-20, 0, 0);
    const Vec3 east(20, 0, 0);
    const NavRoute partial = mesh.FindRoute(west, east);
    EXPECT_FALSE(partial.reachesGoal);
    EXPECT_NEAR(partial.corners.back().position.x, -10.75f, 0.3f);

    mesh.Update({}, {{.start = {-12, 0, 0}, .end = {12, 0, 0}, .area = 2}});
    const NavRoute jump = mesh.FindRoute(west, east);
    // The four corners are the start, both ends of the link, and the goal.
    ASSERT_EQ(jump.corners.size(), 4u);
    EXPECT_TRUE(jump.reachesGoal && jump.corners[1].startsLink);
    EXPECT_FALSE(mesh.FindRoute(east, west).reachesGoal);
    // The mask has each bit set but that of area 2, so the link is closed to this route.
    EXPECT_FALSE(mesh.FindRoute(west, east, ~(1 << 2)).reachesGoal);
}

TEST(WalkableMesh, RefusesWhatItCannotBuildAndIgnoresPointsThatAreNone) {
    EXPECT_THROW(WalkableMesh({.cellSize = 0}, Floors({0}, 5)), Error);
    EXPECT_THROW(WalkableMesh({}, Floors({0}, 50000)), Error);
    EXPECT_THROW(WalkableMesh({}, {}), Error);

    LogCapture log;
    const Vec3 none(NAN);
    // The points that are no numbers and the odd area must neither throw nor add to the count; the
    // link to x = 500 accounts for the one message.
    const WalkableMesh mesh({}, Floors({0}, 5), {{.outline = {none, none, none}}},
                            {{.start = none}, {.area = 99}, {.end = {500, 0, 0}}});
    EXPECT_EQ(log.Count("longer than a tile"), 1);
    EXPECT_TRUE(mesh.FindRoute(none, {}).corners.empty());
    EXPECT_FALSE(mesh.Slide({}, Vec3(Infinity)));
    // An endless search distance is allowed, though the floor ends 85 units from the point.
    EXPECT_TRUE(mesh.Nearest({90, 0, 0}, Infinity));
}

}  // namespace
}  // namespace engine
