/*
 * Steps a follow camera behind a target and compares its position, pitch and speed with worked
 * values, then checks the vector interpolation on its own. The fixture joins camera, target and
 * follower, and each test moves one of them or changes a setting before stepping. Some cases build
 * on the pose left by the one before, so their order matters.
 */
#include "client/world/cameras/CameraFollow.h"
#include "client/world/cameras/CameraMath.h"
#include "client/world/cameras/CameraRotationSlot.h"
#include "client/world/cameras/Types.h"
#include "tests/support/Near.h"
#include "tests/support/TestScene.h"

using namespace engine;

namespace lumora {
namespace {

class FollowCamera : public testing::Test {
protected:
    FollowCamera() {
        RegisterCameraTypes();
        follow = scene.Add<CameraFollow>();
        follow->camera =
            follow->Owner().AddComponent<Camera>([](Camera& camera) { camera.SetEnabled(false); });
        follow->TargetTransform = scene.Add("Hero")->GetTransform();
        follow->CanUpdate = true;
    }

    Transform& Eye() const { return follow->GetTransform(); }

    TestScene scene;
    Ref<CameraFollow> follow;
};

TEST_F(FollowCamera, SettlesAtItsClampedDistanceAnywhereInTheWorld) {
    const struct {
        Vec3 target;
        float asked, kept;
    } cases[] = {{{0, 0, 0}, 20, 16}, {{0, 0, 30}, 2, 5}, {{900, 40, -700}, 10, 10}};
    // Distances are held between 5 and 16: 20 becomes 16, 2 becomes 5 and 10 stays. The camera
    // settles 0.8 above the target and that far behind it on z.
    for (auto [target, asked, kept] : cases) {
        follow->TargetTransform->SetPosition(target);
        follow->m_followDistance = asked;
        scene.RunFor(4);
        EXPECT_THAT(Eye().Position(), Near(target + Vec3(0, 0.8f, -kept), 0.01f));
    }
    EXPECT_NEAR(follow->camera->fieldOfView, 32, 0.01f);
    EXPECT_EQ(follow->lastX, Eye().Position().x);
}

TEST_F(FollowCamera, ItsSpeedGrowsWithTheDistanceFromOneUnitOn) {
    // The speed is 8 times the remaining distance, but at least 8: half a unit gives 8 and three
    // units give 24.
    for (auto [behind, speed] : {std::pair(0.5f, 8.0f), {3.0f, 24.0f}}) {
        Eye().SetPosition({0, 0.8f, -16 - behind});
        scene.Step();
        EXPECT_NEAR(follow->m_followPositionSpeed, speed, 1e-3f);
        EXPECT_NEAR(Eye().Position().z, -16 - behind + speed * TestScene::DefaultStep, 1e-3f);
    }
    CameraFollow::DefaultPositionSpeed = 3;
    Eye().SetPosition({0, 0.8f, -16});
    scene.Step();
    EXPECT_EQ(CameraFollow::DefaultPositionSpeed, 8);
}

TEST_F(FollowCamera, DragsStayWithinThePitchLimitsAndAreReported) {
    follow->UpdateCameraImmediately();
    // At a distance of 16 and a pitch of 35 degrees the height is 16 * sin 35 = 9.177 and the
    // depth 16 * cos 35 = 13.106.
    EXPECT_THAT(Eye().Position(), Near(Vec3(0, 0.5f + 9.177f, -13.106f), 0.01f));
    // A drag turns a tenth of a degree per unit and starts from the last pitch: 35 + 30 stops at
    // 43.03, minus 10 gives 33.03, and minus 50 stops at 3.67.
    for (auto [drag, pitch] : {std::pair(300.0f, 43.03f), {-100.0f, 33.03f}, {-500.0f, 3.67f}}) {
        follow->UpdateCameraRotate(0, drag);
        EXPECT_NEAR(Eye().EulerAngles().x, pitch, 0.01f);
    }
    follow->UpdateCameraRotate(-200, 0);
    // A drag of -200 turns by -20 degrees, reported as 340.
    EXPECT_NEAR(CameraRotationSlot::GetChangeCameraRotate().y, 340, 0.1f);
    EXPECT_TRUE(CameraRotationSlot::isChangeCameraRotate);
}

TEST_F(FollowCamera, TakesTheConfiguredAnglesOrOnlyLooksWhenLocked) {
    follow->isOpenFreeRotate = false;
    scene.Step();
    // One step goes a twentieth of the way to the configured 35 degrees; with the flag set below,
    // it goes all the way.
    EXPECT_NEAR(Eye().EulerAngles().x, 35 * 0.05f, 0.01f);
    follow->isChangeRotateing = true;
    scene.Step();
    EXPECT_NEAR(Eye().EulerAngles().x, 35, 0.01f);

    follow->lockCameraPosition = true;
    Eye().SetPosition({5, 0, 0});
    scene.Step();
    EXPECT_THAT(Eye().Position(), Near(Vec3(5, 0, 0)));
    EXPECT_THAT(Eye().Forward(), Near(-Axis::Right));
}

TEST(CameraMath, VectorsTurnByAngleAndGrowInProportion) {
    // Halfway, the length is 3 and the angle 45 degrees, so x and z are 3 * 0.7071 = 2.1213.
    EXPECT_THAT(SlerpVectors({2, 0, 0}, {0, 0, 4}, 0.5f), Near(Vec3(2.1213f, 0, 2.1213f)));
    // A zero vector has no direction, so the other's is used with a quarter of its length.
    EXPECT_THAT(SlerpVectors({}, {0, 0, 4}, 0.25f), Near(Vec3(0, 0, 1)));
    // Opposite vectors must turn around, not shrink through zero, so the length stays 2.
    EXPECT_NEAR(glm::length(SlerpVectors({0, 2, 0}, {0, -2, 0}, 0.5f)), 2, 1e-3f);
}

}  // namespace
}  // namespace lumora
