/*
 * Runs the orbit cameras in a simulated scene and compares their angles, distance and fading with
 * worked-out values. The fixture holds one hero and one camera, and AddOrbit ties an orbit
 * component to both. A test then applies a drag, a wall or a walk and steps the scene, because the
 * camera needs frames to get to its goal. Angles and Distance read the result from the camera's
 * transform.
 */
#include "client/world/cameras/CameraFollowForScenePerson.h"
#include "client/world/cameras/NewCameraFollow.h"
#include "client/world/cameras/Types.h"
#include "engine/pipeline/MeshRenderer.h"
#include "tests/support/Near.h"
#include "tests/support/TestScene.h"
#include "tests/support/script/TestScript.h"

using namespace engine;

namespace lumora {
namespace {

// Fixed at 1.1 above the origin, so Distance is meaningful while the hero stands there.
const Vec3 pivot(0, 1.1f, 0);

class OrbitCameraTest : public testing::Test {
protected:
    OrbitCameraTest() {
        RegisterCameraTypes();
        hero = scene.Add("Hero");
        hero->SetLayer(9);
        camera = scene.Add<Camera>([](Camera& eye) { eye.SetEnabled(false); });
    }

    /// Straight behind the hero.
    template <class Kind>
    Ref<Kind> AddOrbit() {
        return hero->AddComponent<Kind>([&](Kind& orbit) {
            orbit.CanUpdate = true;
            orbit.TargetTransform = hero->GetTransform();
            orbit.camera = camera;
            orbit.m_XRotate = orbit.m_YRotate = 0;
        });
    }

    Vec3 Angles() const { return camera->GetTransform().EulerAngles(); }
    float Distance() const { return glm::distance(camera->GetTransform().Position(), pivot); }

    TestScene scene;
    Ref<SceneObject> hero;
    Ref<Camera> camera;
};

TEST_F(OrbitCameraTest, DragsWrapTheShortWayAndStopAtThePitchLimits) {
    const auto orbit = AddOrbit<NewCameraFollow>();
    orbit->UpdateCameraRotate(355, 50);
    scene.RunFor(2);
    EXPECT_THAT(Angles(), Near(Vec3(43.03f, 355, 0), 0.05f));
    EXPECT_NEAR(Distance(), 15, 0.01f);

    orbit->UpdateCameraRotate(10, -50);
    // 355 + 10 = 365, which is yaw 5. The short way crosses 0 and keeps the yaw within 5 degrees
    // of it; the long way round would break the bound. The pitch meets its limits instead: 50 ends
    // at 43.03, and 50 less ends at 3.67.
    for (int frame = 0; frame < 100; ++frame) {
        scene.Step();
        ASSERT_LE(std::abs(DeltaAngle(0, Angles().y)), 5.05f);
    }
    EXPECT_THAT(Angles(), Near(Vec3(3.67f, 5, 0), 0.05f));
}

TEST_F(OrbitCameraTest, StaysInFrontOfATaggedWallAndEasesOutAgain) {
    // Untagged and nearer to the hero than the tagged wall. If it counted, the camera would stop
    // about 1.5 behind the pivot.
    scene.Build(R"({"position": [0, 0, -2], "components": {"BoxCollider": {"size": [20, 20, 1]}}})");
    scene.Build(
        R"({"tag": "Wall", "position": [0, 0, -6], "components": {"BoxCollider": {"size": [20, 20, 1]}}})");
    TestScript script;
    script.Set("orbit", AddOrbit<NewCameraFollow>());
    // The Wall tag must still hold after the empty list and nil. The global frustum is used again
    // by the later script.
    script.Run(R"(
        frustum = orbit:GetCameraViewFrustum()
        frustum:SetOccusionTags({"Wall"})
        frustum:SetOccusionTags({})
        frustum:SetOccusionTags(nil))");
    for (int frame = 0; frame < 10; ++frame) {
        scene.Step();
        // The tagged wall's near face is at z = -6 + 0.5 = -5.5, and the camera stays one near
        // plane in front of it from the first step.
        ASSERT_NEAR(Distance(), 5.5f - camera->nearPlane, 0.01f);
    }
    script.Run("frustum:SetOcclusionHandling(OcclusionHandling.DoNothing)");
    scene.RunFor(0.5);
    EXPECT_THAT(Distance(), testing::AllOf(testing::Gt(5.3f), testing::Lt(8)));
    scene.RunFor(20);
    EXPECT_NEAR(Distance(), 15, 0.05f);
}

TEST_F(OrbitCameraTest, FadesTheCharacterByTheCamerasDistance) {
    const auto shared = Create<Material>();
    shared->SetMainColor({1, 0, 0, 1});
    const auto body = hero->AddComponent<MeshRenderer>();
    body->SetSharedMaterial(shared);
    const auto frustum = hero->AddComponent<CameraViewFrustum>();

    // With a fade start of 1.2 the alpha rises from 0 at distance 0.8 to 1 at 1.2, so distance 1
    // gives (1 - 0.8) / 0.4 = 0.5. A start of 0.8 leaves no range to divide by, and the alpha goes
    // straight from 0 to 1.
    const struct {
        float distance, fadeStart;
        int layer;
        float alpha;
    } cases[] = {{5, 1.2f, 9, 1},    {1, 1.2f, 9, 0.5f}, {0.8f, 1.2f, 9, 0},
                 {5, 1.2f, 0, 0.2f}, {0.8f, 0.8f, 9, 0}, {0.9f, 0.8f, 9, 1}};
    for (auto [distance, fadeStart, layer, alpha] : cases) {
        hero->SetLayer(layer);
        frustum->CharacterFadeStartDistance = fadeStart;
        camera->GetTransform().SetPosition({0, 0, -distance});
        EXPECT_EQ(frustum->CheckForOcclusion({0, 0, -9}, {}, *camera), -1);
        EXPECT_THAT(body->SharedMaterial()->MainColor().AsVector(), Near(Vec4(1, 0, 0, alpha))) << distance;
    }
    // The fade must work on a material of the body's own, or whatever else uses the shared one
    // would fade too.
    EXPECT_EQ(shared->MainColor().a, 1);
}

TEST_F(OrbitCameraTest, SwingsBehindACharacterThatWalksFarEnough) {
    const auto orbit = AddOrbit<NewCameraFollow>();
    orbit->SetAlignCameraWhenMoving(true);
    orbit->SetAlignTimeOffet(0.5f);
    orbit->SetAlignOpenDis(1);
    scene.Step();
    // In the 0.5 seconds set above, speed 1 covers 0.5 units, less than the distance of 1, while
    // speed 5 covers 2.5. Going from 170 to 190 takes the yaw across 180.
    const struct {
        float heading, speed, yaw;
    } walks[] = {{170, 1, 0}, {170, 5, 170}, {190, 5, 190}};
    for (auto [heading, speed, yaw] : walks) {
        const float before = Angles().y;
        hero->GetTransform().SetEulerAngles({0, heading, 0});
        for (int frame = 0; frame < 150; ++frame) {
            hero->GetTransform().MoveLocally(Axis::Forward * speed * TestScene::DefaultStep);
            scene.Step();
            ASSERT_GE(DeltaAngle(before, Angles().y), -0.1f) << "it went the long way";
        }
        EXPECT_NEAR(DeltaAngle(yaw, Angles().y), 0, 0.5f);
    }
}

TEST_F(OrbitCameraTest, TheSceneCameraHasAPreGameViewAndAFirstPersonView) {
    const auto orbit = AddOrbit<CameraFollowForScenePerson>();
    orbit->ResetView2();
    orbit->UpdateCameraRotate(5, 5);
    scene.RunFor(3);
    EXPECT_THAT(Angles(), Near(Vec3(35, 15, 0), 0.05f));
    EXPECT_NEAR(Distance(), 18, 0.01f);
    EXPECT_EQ(camera->fieldOfView, 40);

    // At follow distance 0 without free rotation the camera looks where the hero faces: yaw 90 is
    // the positive x axis.
    orbit->isOpenFreeRotate = false;
    orbit->DefaultFollowDistance = 0;
    hero->GetTransform().SetEulerAngles({0, 90, 0});
    scene.RunFor(3);
    EXPECT_THAT(camera->GetTransform().Forward(), Near(Axis::Right));
}

}  // namespace
}  // namespace lumora
