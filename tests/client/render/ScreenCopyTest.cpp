/*
 * Tests the steps that copy the screen into a texture: the grab for materials, the still picture
 * and the blurred background behind the UI. Camera flags ask for a copy, the step draws it and
 * publishes it under a shader name, and the tests look at its size, colour and lifetime. The grab
 * lasts for one frame, while the other two stay until a flag or the end of their step releases
 * them.
 */
#include "client/render/CopySingleFrameColorFeature.h"
#include "client/render/CustomGrabPassFeature.h"
#include "client/render/UIBackBlurFeature.h"
#include "tests/client/render/RenderFixture.h"

namespace lumora {
namespace {

using ScreenCopy = RenderFixture;

TEST_F(ScreenCopy, TheGrabShowsTheSceneToTaggedMaterialsOfCamerasThatAskForIt) {
    const auto grab = AddFeature<CustomGrabPassFeature>();
    grab->_settings->blitMaterial = copy;
    square->SetSharedMaterial(SeeThroughMaterial(Red));
    // The lens shows the grabbed picture with its colours rotated, so the red square looks green
    // through it. If nothing was grabbed the lens is not drawn and red remains.
    AddQuad(MaterialOf(R"(
        #shader Test/Lens
        #pass UseColorTexture
        #vertex
        void main() { gl_Position = ObjectToClip(a_Position); }
        #fragment
        uniform sampler2D _CameraOpaqueTexture;
        void main() { fragColor = texture(_CameraOpaqueTexture, ScreenUv()).brga; })"));

    const struct {
        bool flag;
        CameraKind kind;
        Color shown;
    } cases[] = {{false, CameraKind::Game, Red},
                 {true, CameraKind::Game, Green},
                 {false, CameraKind::SceneView, Green}};
    for (const auto& [flag, kind, shown] : cases) {
        camera->grabScreen = flag;
        camera->kind = kind;
        Draw();
        EXPECT_THAT(Center(), LooksLike(shown));
        EXPECT_FALSE(PublishedTexture("_CameraOpaqueTexture"));
    }
    // Without a blit material there is no grab even in the scene view, and the single draw call is
    // the square.
    grab->_settings->blitMaterial = {};
    EXPECT_EQ(Draw().drawCalls, 1);
}

TEST_F(ScreenCopy, TheGrabIsDownsampledUnlessItOverwritesThePipelinesCopy) {
    const struct {
        Downsampling method;
        bool pipelineCopies;
        Vec2 size;
        TextureFilter filter;
    } cases[] = {{Downsampling::None, false, {1334, 750}, TextureFilter::Point},
                 {Downsampling::Bilinear2x, false, {667, 375}, TextureFilter::Bilinear},
                 {Downsampling::Bilinear4x, false, {333, 187}, TextureFilter::Bilinear},
                 {Downsampling::Box4x, true, {1334, 750}, TextureFilter::Bilinear}};
    camera->grabScreen = true;
    for (const auto& [method, pipelineCopies, size, filter] : cases) {
        // Removes the step of the previous row, so that one grab runs per case. The rotating
        // material proves that the grab wrote the texture, since a plain copy would be red.
        renderer->steps.clear();
        *AddFeature<CustomGrabPassFeature>()->_settings = {.downsamplingMethod = method,
                                                           .blitMaterial = rotate};
        camera->needsOpaqueTexture = pipelineCopies;
        const Ref<Texture> grabbed = DrawAndFind("_CameraOpaqueTexture");
        EXPECT_EQ(SizeOf(grabbed), size);
        EXPECT_EQ(grabbed->filter, filter);
        EXPECT_THAT(ColorAt(grabbed, 0.5f, 0.5f), LooksLike(Green));
    }
}

TEST_F(ScreenCopy, TheStillPictureOutlivesTheFrameUntilItIsReleased) {
    const auto step = AddFeature<CopySingleFrameColorFeature>();
    step->m__Sttings->blitMaterial = copy;
    step->m__Sttings->downsamplingMethod = Downsampling::Box4x;
    EXPECT_FALSE(DrawAndFind("_CameraSingleFrameTexture"));

    camera->isCopySingleFrameColor = true;
    const Ref<Texture> still = DrawAndFind("_CameraSingleFrameTexture");
    camera->isCopySingleFrameColor = false;
    // The square changes colour after the copy was taken, so a red texture shows that later frames
    // did not redraw it.
    square->SharedMaterial()->SetMainColor(Green);
    StepFrames(2);
    EXPECT_EQ(PublishedTexture("_CameraSingleFrameTexture"), still);
    EXPECT_EQ(SizeOf(still), Vec2(1334, 750));
    EXPECT_THAT(ColorAt(still, 0.5f, 0.5f), LooksLike(Red));

    // With both flags set, one frame releases the old picture and takes a new one.
    camera->isCopySingleFrameColor = camera->isCanDestorySFCRT = true;
    const Ref<Texture> next = DrawAndFind("_CameraSingleFrameTexture");
    EXPECT_FALSE(still);
    EXPECT_THAT(ColorAt(next, 0.5f, 0.5f), LooksLike(Green));

    // The step owns its texture: destroying the step frees it by the next frame.
    step->Destroy();
    Step();
    EXPECT_FALSE(next);
}

struct BackBlur : RenderFixture {
    // The scene camera draws layer 0 and the overlay camera layer 5 with a white quad. The two
    // blur passes differ, so the final colour tells whether both ran and in which order.
    BackBlur() {
        *step->settings = {.blitMaterial = copy,
                           .blurMaterial = BlitMaterial({"source.brga", "source * 0.5"})};
        ui->cullingMask = 1 << 5;
        camera->cullingMask = 1;
        camera->AddOverlay(*ui);
        AddQuad(White)->Owner().SetLayer(5);
    }

    Ref<UIBackBlurFeature> step = AddFeature<UIBackBlurFeature>();
    Ref<Camera> ui = AddCamera("UI");
};

TEST_F(BackBlur, KeepsTheSceneBehindTheUiUntilItIsReleased) {
    EXPECT_EQ(Draw().blits, 0);
    ui->UIBackBlurType = 2;
    // Three blits: one copy and the two blur passes.
    EXPECT_EQ(Draw().blits, 3);
    ui->UIBackBlurType = 0;
    EXPECT_EQ(Draw().blits, 0);

    const Ref<Texture> blurred = PublishedTexture("_UIBackBlurTexture");
    // The size is a sixteenth of the screen, rounded down. Red turns green in the first pass and
    // is halved in the second, which gives 0, 0.5, 0.
    EXPECT_EQ(SizeOf(blurred), Vec2(83, 46));
    EXPECT_THAT(ColorAt(blurred, 0.5f, 0.5f), LooksLike(Color{0, 0.5f, 0}));
    EXPECT_THAT(Center(), LooksLike(White));

    ui->isCanDestoryUIBackBlur = true;
    Draw();
    EXPECT_FALSE(blurred);
}

TEST_F(BackBlur, TakesAnyDivisor) {
    ui->UIBackBlurType = 1;
    ui->isCanDestoryUIBackBlur = true;
    // Zero and negative divisors mean full size, and a huge one still leaves one pixel.
    for (const auto& [divisor, size] : {std::pair(0, Vec2(1334, 750)), {-3, {1334, 750}}, {5000, {1, 1}}}) {
        step->settings->downsampling = divisor;
        EXPECT_EQ(SizeOf(DrawAndFind("_UIBackBlurTexture")), size);
    }
}

TEST_F(BackBlur, HasNothingToBlurWithoutItsCopyMaterial) {
    ui->UIBackBlurType = 1;
    step->settings->blitMaterial = {};
    EXPECT_EQ(Draw().blits, 0);
}

TEST_F(BackBlur, RunsOnceOnRequestWhileInactive) {
    ui->UIBackBlurType = 1;
    step->active = false;
    // The request works although the step is inactive, and the first draw uses it up.
    step->EnqueueOnceFor(*ui);
    EXPECT_EQ(Draw().blits, 3);
    EXPECT_EQ(Draw().blits, 0);
}

}  // namespace
}  // namespace lumora
