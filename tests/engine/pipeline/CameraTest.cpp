/*
 * Checks how cameras map points, which of them is the main one, and what they leave on the screen
 * or in a texture. Each test starts from a stage whose camera clears to blue, adds quads or
 * further cameras, draws, and compares pixels. Depth, stacking, enabled state and listeners decide
 * which camera draws and when.
 */
#include "tests/support/stage/TestStage.h"

namespace engine {
namespace {

using namespace Paint;

TEST(Camera, ConvertsPointsBothWays) {
    TestStage stage(200, 100);
    Camera& camera = *stage.camera;
    // The view is 2 units high and, at this aspect, 4 wide, so x 1 falls at three quarters of 200
    // and y 0.5 at three quarters of 100. The last value is the distance from the camera at z -10.
    EXPECT_THAT(camera.WorldToScreenPoint({1, 0.5f, 0}), Near(Vec3(150, 75, 10)));
    EXPECT_THAT(camera.ScreenPointToRay({150, 75}).origin, Near(Vec3(1, 0.5f, -9.7f)));

    camera.orthographic = false;
    camera.fieldOfView = 90;
    // At 90 degrees and distance 10 the view reaches 10 up and down and 20 to each side, so x 10
    // gives 0.75 and y -10 gives 0.
    EXPECT_THAT(camera.WorldToViewportPoint({10, -10, 0}), Near(Vec3(0.75f, 0, 10)));
    EXPECT_THAT(camera.ViewportPointToRay({0.5f, 1}).direction, Near(Normalized(Vec3(0, 1, 1))));

    camera.GetTransform().SetEulerAngles({20, 35, 5});
    // A zero scale cannot be inverted, so the round trip works only if the view ignores the
    // camera's scale.
    camera.GetTransform().SetLocalScale({3, 0, 1});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_THAT(camera.ScreenToWorldPoint(camera.WorldToScreenPoint({3, -2, 7})), Near(Vec3(3, -2, 7)));
    }
}

TEST(Camera, TheMainOneIsEnabledAndTagged) {
    TestStage stage;
    const auto other = stage.AddCamera("Other");
    EXPECT_EQ(Camera::Main(), stage.camera);
    // The second camera is enabled but lacks the tag, so it does not step in until it is tagged.
    stage.camera->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
    other->Owner().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), other);
}

TEST(Camera, DrawsByDepthAndLeavesTheScreenBlackWithoutAny) {
    TestStage stage;
    const auto other = stage.AddCamera("Other");
    other->backgroundColor = Green;
    // The camera with the greater depth draws later and covers the other.
    for (const auto& [depth, shown] : {std::pair(-1.0f, Blue), {1.0f, Green}}) {
        other->depth = depth;
        stage.Draw();
        EXPECT_THAT(stage.Center(), LooksLike(shown));
    }
    other->SetEnabled(false);
    stage.camera->SetEnabled(false);
    stage.Draw();
    EXPECT_THAT(stage.Center(), LooksLike(Black));
}

TEST(Camera, AnOverlayDrawsOnlyInAStackAndOverNearerThings) {
    TestStage stage;
    stage.AddQuad(Red, {0, 0, -5}, 1.5f);
    stage.AddQuad(Green, {0, 0, 5}, 0.5f)->Owner().SetLayer(5);
    const auto overlay = stage.AddCamera("Overlay");
    overlay->isOverlay = true;
    overlay->cullingMask = 1 << 5;
    stage.camera->cullingMask = 1;
    stage.Draw();
    EXPECT_THAT(stage.Center(), LooksLike(Red));

    stage.camera->AddOverlay(*overlay);
    // Adding it twice must not draw it twice, which the two draw calls below confirm.
    stage.camera->AddOverlay(*overlay);
    const DrawStatistics drawn = stage.Draw();
    EXPECT_EQ(drawn.drawCalls, 2);
    EXPECT_EQ(drawn.blits, 0);
    // Green lies farther away than red, so it shows only because the overlay is not tested against
    // the depth of the camera below it.
    EXPECT_THAT(stage.Center(), LooksLike(Green));
    EXPECT_THAT(stage.PixelAt(0.25f, 0.5f), LooksLike(Red));
}

TEST(Camera, DrawsByHandIntoATextureWithoutDepth) {
    TestStage stage;
    stage.AddQuad(Red, {0, 0, -1});
    // The higher sorting order draws green after red, so red stays on top only through a depth
    // test, though the target asks for no depth.
    stage.AddQuad(Green, {0, 0, 1})->sortingOrder = 1;
    stage.camera->SetEnabled(false);
    stage.camera->target = Create<RenderTexture>(RenderTextureDescription{16, 16});
    stage.camera->Render();
    EXPECT_THAT(stage.camera->target->Pixel(8, 8), LooksLike(Red));
    EXPECT_THAT(stage.camera->target->Pixel(0, 0), LooksLike(Blue));
}

TEST(Camera, AnObliqueNearPlaneCutsWhatIsBelowIt) {
    TestStage stage;
    stage.camera->orthographic = false;
    stage.camera->GetTransform().SetPosition({0, -1, -10});
    stage.AddQuad(Red, {}, 50);
    // The plane is y = 1. The middle of the view meets the wall at y -1 and loses it, while a
    // pixel higher up still shows it.
    stage.camera->SetProjectionMatrix(stage.camera->ObliqueProjection({0, 1, 0, -1}));
    stage.Draw();
    EXPECT_THAT(stage.PixelAt(0.5f, 0.7f), LooksLike(Red));
    EXPECT_THAT(stage.PixelAt(0.5f, 0.5f), LooksLike(Blue));
}

TEST(Camera, ListenersMayDrawOtherCamerasButNotTheSameOne) {
    TestStage stage;
    stage.AddQuad(Red);
    const auto mirror = stage.AddCamera("Mirror");
    mirror->SetEnabled(false);
    mirror->target =
        Create<RenderTexture>(RenderTextureDescription{.width = 8, .height = 8, .depthBits = 16});
    // Flipping y also reverses the winding of triangles, yet the quad must still appear in the
    // mirror.
    mirror->SetViewMatrix(mirror->ViewMatrix() * Compose({}, {}, {1, -1, 1}));
    int notices = 0;
    const auto before = Pipeline::beforeCamera.Subscribe([&](Camera& camera) {
        Pipeline::RenderSingleCamera(*mirror, true);
        // The camera is already being drawn here, so this call is refused and logged rather than
        // recursing.
        camera.Render();
    });
    const auto after = Pipeline::afterCamera.Subscribe([&](Camera&) { ++notices; });
    stage.Draw();

    // Neither the mirror's drawing nor the refused one raises a notice of its own.
    EXPECT_EQ(notices, 1);
    EXPECT_THAT(mirror->target->Pixel(4, 4), LooksLike(Red));
    EXPECT_THAT(stage.Center(), LooksLike(Red));
    EXPECT_EQ(stage.log.Count("Camera 'Main' cannot be drawn"), 1);
    stage.log.Clear();
}

}  // namespace
}  // namespace engine
