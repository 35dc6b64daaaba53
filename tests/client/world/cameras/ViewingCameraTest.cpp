/*
 * Feeds mouse input to the viewing cameras and checks where they end up. Drag plays one whole
 * gesture through the global Input state, with a scene step after each change so that the cameras
 * see it in a frame of its own. The fly-through takes no input and is stepped until its waypoint
 * index changes.
 */
#include "client/world/cameras/EditorFlyCamera.h"
#include "client/world/cameras/FlyCam.h"
#include "client/world/cameras/SimpleFollowCamera.h"
#include "client/world/cameras/Types.h"
#include "engine/device/Input.h"
#include "tests/support/Near.h"
#include "tests/support/TestScene.h"

using namespace engine;

namespace lumora {
namespace {

class ViewingCamera : public testing::Test {
protected:
    ViewingCamera() { RegisterCameraTypes(); }

    // The pointer reaches its start before the button goes down, so the way there is not part of
    // the drag. The wheel turns in the same frame as the offset.
    void Drag(MouseButton button, Vec2 from, Vec2 offset, float notches = 0) {
        Input::InjectMouseMove(from);
        scene.Step();
        Input::InjectMouseButton(button, true);
        scene.Step();
        Input::InjectMouseMove(from + offset);
        Input::InjectWheel({0, notches});
        scene.Step();
        Input::InjectMouseButton(button, false);
        scene.Step();
    }

    TestScene scene;
};

TEST_F(ViewingCamera, TheDragOrbitListensOnlyToTheRightHalf) {
    const auto camera = scene.Build(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    const auto orbit = scene.Add<SimpleFollowCamera>();
    Drag(MouseButton::Left, {600, 300}, {100, 20}, 1);
    EXPECT_THAT(camera->GetTransform().EulerAngles(), Near(Vec3(22.5f, 242, 0), 0.01f));
    EXPECT_EQ(orbit->distance, 9);

    // At one degree a pixel the yaw becomes 242 + 28 = 270, which puts the camera on the positive
    // x side. The wheel takes the distance from 9 to 10, and the whole 10 lies along x because the
    // pitch is level.
    Drag(MouseButton::Right, {700, 300}, {28, 100}, -1);
    EXPECT_THAT(camera->GetTransform().Position(), Near(Vec3(10, 2, 0)));
    Drag(MouseButton::Left, {700, 300}, {}, -99);
    // 99 notches from 10 would give 109, so 33 is the upper limit.
    EXPECT_EQ(orbit->distance, 33);
}

TEST_F(ViewingCamera, OneFlyCameraPansAndTurnsButIgnoresJumps) {
    const Transform& first = scene.Add<EditorFlyCamera>()->GetTransform();
    const Transform& second = scene.Add<EditorFlyCamera>()->GetTransform();
    // A move of 41 pixels in one frame counts as a jump and adds nothing to the position expected
    // below.
    Drag(MouseButton::Left, {100, 100}, {41, 0});
    Drag(MouseButton::Left, {100, 100}, {20, 30}, 3);
    // A tenth of a degree a pixel: 20 across gives yaw 2, and -30 gives pitch 3.
    Drag(MouseButton::Right, {100, 100}, {20, -30});
    EXPECT_THAT(first.Position(), Near(Vec3(-2, 0, 3)));
    EXPECT_THAT(first.EulerAngles(), Near(Vec3(3, 2, 0), 0.01f));
    EXPECT_EQ(second.Position(), Vec3());
}

TEST_F(ViewingCamera, TheFlyThroughVisitsTheContainerFirstAndStartsOver) {
    const auto fly = scene.Add<FlyCam>();
    scene.Step();
    EXPECT_EQ(fly->GetTransform().Position(), Vec3());

    scene.Build(
        R"({"position": [0, 0, 60], "components": {"WaypointCam": {}}, "children": [{"position": [60, 0, 0]}]})");
    // The container comes first, then its child at 60 + 0 on x and 0 + 60 on z, then the container
    // again. The index moves on before the camera is exactly there, hence the wide tolerance, and
    // the time limit ends the loop if it never changes.
    for (Vec3 waypoint : {Vec3(0, 0, 60), Vec3(60, 0, 60), Vec3(0, 0, 60)}) {
        const int current = fly->currentWaypoint;
        while (fly->currentWaypoint == current && Time::Now() < 60) scene.Step();
        EXPECT_THAT(fly->GetTransform().Position(), Near(waypoint, 10.0f));
    }
}

}  // namespace
}  // namespace lumora
