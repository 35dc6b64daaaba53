/*
 * Tests the three image effects that hang on the camera itself. Each test adds an effect, draws
 * frames and reads the centre pixel or the effect's material. The colour-rotating shader makes the
 * number of draws visible in the result, because each draw moves red one step on.
 */
#include "client/render/CameraImageEffects.h"
#include "client/resources/bundles/AssetBundleManager.h"
#include "tests/client/render/RenderFixture.h"

namespace lumora {
namespace {

struct ImageEffects : RenderFixture {
    ImageEffects() : RenderFixture(64, 64) {}
};

TEST_F(ImageEffects, PassThePictureThroughWithoutShaders) {
    camera->Owner().AddComponent<CenterBlurEffect>();
    camera->Owner().AddComponent<ColorAdjustEffect>();
    camera->Owner().AddComponent<WaterWaveEffect>();
    StepFrames(2);
    EXPECT_THAT(Center(), LooksLike(Red));
    EXPECT_EQ(log.Count("shader is NULL!!!!!"), 4);
    EXPECT_EQ(log.Count("not load ColorAdjustEffect.shader"), 1);
    log.Clear();
}

// With 0 iterations there are two draws, red to green to blue. With 2 there are four, which pass
// red again and end at green.
TEST_F(ImageEffects, TheCentreBlurDrawsTwiceMoreThanItsIterations) {
    AssetBundleManager::BlurCenterShader = rotate->shader;
    const auto blur = camera->Owner().AddComponent<CenterBlurEffect>();
    blur->BlurIterations = 0;
    Draw();
    EXPECT_THAT(Center(), LooksLike(Blue));
    EXPECT_FALSE(blur->shaderMaterial->HasProperty("_BlurRadial"));

    blur->BlurIterations = 2;
    Draw();
    EXPECT_THAT(Center(), LooksLike(Green));
    EXPECT_EQ(blur->shaderMaterial->GetFloat("_BlurRadial"), 0.13f);

    const Ref<Material> first = blur->shaderMaterial;
    // A new shader brings a new material. Destory must release the earlier one too, so both
    // references turn empty.
    blur->shader = copy->shader;
    Draw();
    const Ref<Material> second = blur->shaderMaterial;
    blur->Destory();
    EXPECT_FALSE(first || second);
    EXPECT_EQ(Draw().blits, 0);
}

TEST_F(ImageEffects, WorkAtAReducedSizeOfAtLeastOnePixel) {
    // The shader writes what it was given into the picture: brightness into red, source width into
    // green, the tint into blue.
    AssetBundleManager::ColorAdjustEffectShader =
        BlitMaterial({"vec4(source.r * _Brightness, _MainTex_TexelSize.z / 255.0, _Color.b, 1)"},
                     "uniform float _Brightness; uniform vec4 _MainTex_TexelSize, _Color;")
            ->shader;
    const auto adjust = camera->Owner().AddComponent<ColorAdjustEffect>();
    adjust->brightness = 0.5f;
    adjust->color = Grey;
    // The width is rounded down but stays at least 1: 64 / 2.5 gives 25 and 64 / 100 gives 1. Zero
    // and negative divisors keep 64. The tolerance is below 1/255, so a width off by one fails.
    for (const auto& [divisor, width] :
         {std::pair(2.0f, 32), {2.5f, 25}, {100.0f, 1}, {0.0f, 64}, {-1.0f, 64}}) {
        adjust->DownSampleNum = divisor;
        Draw();
        EXPECT_THAT(Center(), LooksLike(Color{0.25f, width / 255.0f, 0.5f}, 0.003f)) << divisor;
    }
}

TEST_F(ImageEffects, TheRippleSpreadsFromWhenItIsPlayed) {
    AssetBundleManager::WaterWaveShader = rotate->shader;
    const auto ripple = camera->Owner().AddComponent<WaterWaveEffect>();
    // Time passes before the ripple is played, so a distance counted from the start of the stage
    // would come out too large.
    RunFor(1, 0.25);
    ripple->PlayWaterEffect(0.2f, 0.7f);
    RunFor(0.5, 0.25);
    EXPECT_NEAR(ripple->_material->GetFloat("_curWaveDis"), 0.6f, 1e-4f);
    EXPECT_EQ(ripple->_material->GetVector("_startPos"), Vec4(0.2f, 0.7f, 0, 0));
    EXPECT_THAT(Center(), LooksLike(Blue));
}

}  // namespace
}  // namespace lumora
