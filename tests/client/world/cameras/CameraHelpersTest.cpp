/*
 * Exercises the helpers around a camera: handing the UI camera to each loaded scene, shaking,
 * reporting changed settings to a script, reacting to animation events and drawing debug lines.
 * Most effects appear only once frames have passed, so the tests change a value, step the scene
 * and then look. CameraSetup's instance and the time scale are global, and the code that changes
 * them has to be followed through to the end of its test.
 */
#include "client/render/ZoomBlurComponent.h"
#include "client/world/cameras/CameraEvents.h"
#include "client/world/cameras/CameraSetup.h"
#include "client/world/cameras/CameraShake.h"
#include "client/world/cameras/SetCameraLuaParameter.h"
#include "client/world/cameras/Types.h"
#include "engine/base/Error.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Scenes.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/stage/TestStage.h"

using namespace engine;
using testing::ElementsAre;

namespace lumora {
namespace {

class CameraHelpers : public testing::Test {
protected:
    CameraHelpers() { RegisterCameraTypes(); }

    LogCapture log;
    TestScene scene;
};

TEST_F(CameraHelpers, TheUiMovesToTheCameraOfEachScene) {
    const auto keeper = scene.Build(R"({"components": {"CameraSetup": {"uiCamera": "Ui"}, "Camera": {}},
                                        "children": [{"name": "Ui", "components": {"Camera": {}}}]})");
    // Loading a scene replaces the objects of the last one; the setup and its UI camera have to
    // live through all three loads.
    keeper->KeepAcrossScenes();
    const Ref<CameraSetup> setup = CameraSetup::instance;
    // The scene's name is itself the JSON of its root object, so the table below needs no files.
    Scenes::AddSource([](const std::string& root) {
        return SceneContent{.dormantRoots = BuildObjects(std::array{Json::Parse(root)}, {})};
    });
    // The flag tells whether the scene brings a camera. The last one lacks the MainCamera tag and
    // must still be found; the middle one must fall back to the default camera.
    const std::pair<std::string, bool> scenes[] = {
        {R"({"tag": "MainCamera", "components": {"Camera": {}, "CameraNode": {}}})", true},
        {R"({"name": "No camera"})", false},
        {R"({"components": {"Camera": {}, "CameraNode": {}}})", true},
    };
    for (const auto& [root, hasCamera] : scenes) {
        Scenes::Load(root);
        scene.Step();
        EXPECT_EQ(setup->defaultCamera->IsEnabled(), !hasCamera) << root;
        if (!hasCamera) continue;
        EXPECT_TRUE(setup->sceneCamera->IsEnabled());
        EXPECT_THAT(setup->sceneCamera->overlays, ElementsAre(setup->uiCamera));
    }
}

TEST_F(CameraHelpers, ShakesStayInTheirBoxAddUpAndEndAtRest) {
    const Vec3 rest(1, 2, 3);
    const auto shake = scene.Add<CameraShake>();
    shake->GetTransform().SetLocalPosition(rest);
    // A stop with nothing running comes first and must not upset the rest position compared at the
    // end.
    shake->StopShake();
    shake->isShake = true;
    // The sizes 4, 2 and 0 are full widths, so offsets stay within 2, 1 and 0 of rest, even with
    // two shakes at once.
    shake->StartShake(1, 4, 2, 0, 0.5f);
    shake->StartShake(1, 4, 2, 0, 0.5f);
    float furthest = 0;
    // The time limit ends the loop if the shake does not stop by itself; the check for 0.5 seconds
    // then fails.
    while (shake->isShake && Time::Now() < 2) {
        scene.Step();
        const Vec3 offset = glm::abs(shake->GetTransform().LocalPosition() - rest);
        ASSERT_TRUE(offset.x <= 2 && offset.y <= 1 && offset.z == 0);
        furthest = std::max(furthest, glm::length(offset));
    }
    EXPECT_GT(furthest, 0);
    EXPECT_NEAR(Time::Now(), 0.5, 0.05);
    EXPECT_EQ(shake->GetTransform().LocalPosition(), rest);
}

TEST_F(CameraHelpers, AScriptHearsOfEachChangeThatItDidNotMakeOnce) {
    const auto relay = scene.Add<SetCameraLuaParameter>();
    TestScript script;
    script.Set("relay", relay);
    script.Run(R"(
        heard = {}
        relay:SetLuaParameterFunction(function(name, value) heard[#heard + 1] = name .. "=" .. value end)
        relay:SetMaxFollowDistance(20)
        relay:SetCurFollowDistance(7))");
    scene.StepFrames(3);
    relay->curFollowDistance = 8;
    relay->maxChangeRotateY = 90;
    scene.StepFrames(3);
    // The distance of 7 set by the script is not echoed, but the 8 set from outside is. The three
    // frames show that nothing repeats, and the order is the relay's own, since the distance was
    // written before the rotation.
    EXPECT_THAT(script.Evaluate<std::vector<std::string>>("heard"),
                ElementsAre("m_followMaxDistance=20", "maxChangeRotateY=90", "m_followDistance=8"));
}

TEST_F(CameraHelpers, AnimationEventsSetTheTimeScaleAndStartAZoom) {
    const auto slowMotion = scene.Add<CameraTimeScaleEvent>();
    slowMotion->Owner().SendMessage("SetTimeScale", 0.5);
    EXPECT_TRUE(log.Has("Time.timeScale:0.5"));
    // Destroying the event component must restore the normal time scale, which the zoom below also
    // runs under.
    slowMotion->Destroy();
    EXPECT_EQ(Time::Scale(), 1);

    const auto event = scene.Add<CameraZoomBlurEvent>();
    event->Owner().AddComponent<Volume>();
    const auto zoom = event->Owner().AddComponent<ZoomBlurComponent>();
    // One number alone starts nothing and raises no error, while a second part that is no number
    // throws. The zoom's time is still 0 after both.
    event->StartZoomNow("2");
    EXPECT_THROW(event->StartZoomNow("2,much"), Error);
    EXPECT_EQ(zoom->time, 0);
    event->StartZoomNow("2,1.5");
    EXPECT_NEAR(zoom->time, 2, 0.05f);
    EXPECT_EQ(zoom->focusPower, 1.5f);
}

TEST(DebugLines, ShowTheWaypointsOnlyWhenAskedFor) {
    RegisterCameraTypes();
    TestStage stage;
    stage.Build(R"({"components": {"WaypointCam": {}}})");
    stage.Draw();
    // Blue is the background, so the waypoint component alone has drawn nothing.
    EXPECT_EQ(stage.Center(), Paint::Blue);
    stage.Build(R"({"components": {"DebugLineRenderer": {}}})");
    stage.Draw();
    EXPECT_EQ(stage.Center(), Paint::Red);
    EXPECT_EQ(stage.Corner(), Paint::Blue);
}

}  // namespace
}  // namespace lumora
