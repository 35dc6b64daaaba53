/*
 * Checks screen effects by what reaches the picture. Each test starts from a 134 by 75 fixture
 * with one volume, adds the feature or component under test, draws frames and then looks at blit
 * counts, pixels, logs or the values handed to a material. Zero blits means that the effect stayed
 * off. The components that play an effect write into the volume's settings over time, so their
 * tests step the clock by fixed amounts and read the values between steps.
 */
#include "client/render/DepthOfFieldComponent.h"
#include "client/render/WaterWaveEffectComponent.h"
#include "client/render/WaterWaveRenderFeature.h"
#include "client/render/WhiteBlackFlashFeature.h"
#include "client/render/ZoomBlurComponent.h"
#include "client/render/ZoomBlurRenderFeature.h"
#include "engine/base/Error.h"
#include "tests/client/render/RenderFixture.h"

namespace lumora {
namespace {

struct VolumeEffect : RenderFixture {
    VolumeEffect() : RenderFixture(134, 75) {}

    Ref<Volume> volume = AddVolume();
};

TEST_F(VolumeEffect, TheRippleIsDrawnSmallWhileItsOverrideIsActive) {
    AddFeature<WaterWaveRenderFeature>()->settings->material = rotate;
    const auto wave = volume->sharedProfile->FindOrAdd<WaterWave>();
    wave->SetAllOverridden(true);
    // Overriding the default values is not enough to start the ripple; it also needs the start
    // time that is set below.
    EXPECT_EQ(Draw().blits, 0);

    wave->waveStartTime.Set(0.01f);
    wave->downSample.Set(3);
    settings->SetRenderScale(0.5f);
    // Each side is a quarter of the full size, rounded down: 134 / 4 gives 33 and 75 / 4 gives 18.
    // The render scale of 0.5 accounts for one of the two halvings.
    EXPECT_EQ(SizeOf(DrawAndFind("_TempTargetZoomBlur")), Vec2(33, 18));
    EXPECT_THAT(Center(), LooksLike(Green));

    camera->postProcessing = false;
    EXPECT_FALSE(DrawAndFind("_TempTargetZoomBlur"));
}

TEST_F(VolumeEffect, ARipplePlaysForItsTimeAndSpreadsFromItsStart) {
    AddFeature<WaterWaveRenderFeature>()->settings->material = rotate;
    const auto player = camera->Owner().AddComponent<WaterWaveEffectComponent>();
    // Two seconds pass first, so that time counted from the beginning of the run would give a
    // wrong distance below.
    StepFrames(8, 0.25);
    player->StartPlayWaterEffect(0.25f, 0.5f, 2, 85, -25, 0.5f, 0.6f, 1.2f, 1);
    EXPECT_FALSE(volume->sharedProfile->Find<WaterWave>());

    StepFrames(4, 0.25);
    // One second at a speed of 1.2 gives 1.2. Counted from time zero it would be 3.6.
    EXPECT_FLOAT_EQ(rotate->GetFloat("_curWaveDis"), 1.2f);
    EXPECT_EQ(rotate->GetFloat("_distanceFactor"), 85);
    EXPECT_EQ(rotate->GetVector("_startPos"), Vec4(0.25f, 0.5f, 0, 0));
    StepFrames(4, 0.25);
    // The third argument is the playing time of 2 seconds, which the 8 steps of 0.25 have now used
    // up.
    EXPECT_EQ(Draw().blits, 0);

    player->StartPlayWaterEffect(0, 0, 2, 85, -25, 0.5f, 0.6f, 1, 1);
    EXPECT_EQ(Draw().blits, 2);
    player->Destroy();
    EXPECT_EQ(Draw().blits, 0);
}

TEST_F(VolumeEffect, TheZoomBlurRunsForAnyPowerButZeroWithItsBloomSteps) {
    const auto step = AddFeature<ZoomBlurRenderFeature>();
    *step->settings = {.material = rotate, .bloomStep = 3};
    const auto zoom = volume->sharedProfile->FindOrAdd<ZoomBlur>();
    EXPECT_EQ(Draw().blits, 0);

    zoom->focusPower.Override(-5);
    EXPECT_EQ(Draw().blits, 2);
    EXPECT_THAT(Center(), LooksLike(Green));

    zoom->focusPower.Set(150);
    zoom->focusScreenPosition.Override({0.5f, 0.25f});
    step->settings->bloomMaterial = BlitMaterial({"source", "source * 0.5"});
    // The two blits from before and two for each of the 3 bloom steps make 8. The picture is
    // halved once per step, so green falls to 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_EQ(Draw().blits, 8);
    EXPECT_THAT(Center(), LooksLike(Color{0, 0.125f, 0}));
    // The power of 150 is cut to 100 before it reaches the material.
    EXPECT_EQ(rotate->GetFloat("_FocusPower"), 100);
    EXPECT_EQ(step->settings->bloomMaterial->GetVector("_FocusScreenPosition"), Vec4(0.5f, 0.25f, 0, 0));

    // A shift of 1 halves both sides and rounds down, so 134 by 75 becomes 67 by 37. A negative
    // shift counts as 0, and a huge one stops at a single pixel instead of an empty texture.
    for (const auto& [shift, size] :
         {std::pair(1, Vec2(67, 37)), {0, {134, 75}}, {-2, {134, 75}}, {99, {1, 1}}}) {
        step->settings->downSample = shift;
        const Ref<Texture> work = DrawAndFind("_TempTargetZoomBlur1");
        EXPECT_EQ(SizeOf(work), size);
        EXPECT_EQ(work->filter == TextureFilter::Bilinear, shift > 0);
    }
}

TEST_F(VolumeEffect, AMissingMaterialIsLoggedInEveryFrameThatNeedsIt) {
    AddFeature<ZoomBlurRenderFeature>();
    AddFeature<WaterWaveRenderFeature>();
    Draw();
    volume->sharedProfile->FindOrAdd<ZoomBlur>()->focusPower.Override(1);
    volume->sharedProfile->FindOrAdd<WaterWave>()->waveStartTime.Override(1);
    StepFrames(2);
    // Two features over two frames make 4 messages. The draw before the overrides adds none,
    // because an effect that is off does not ask for its material.
    EXPECT_EQ(log.Count("Material not created."), 4);
    log.Clear();
}

TEST_F(VolumeEffect, AZoomPulseRisesFallsAndEndsAtZero) {
    const auto zoom = volume->OwnProfile()->FindOrAdd<ZoomBlur>();
    const auto player = camera->Owner().AddComponent<ZoomBlurComponent>();
    StepFrames(2, 0.125);
    player->StartZoom(1, 8);
    // Half of the one second holds 4 steps of 0.125, so the power moves by 8 / 4 = 2 per step.
    // Values are read before each step, so StartZoom itself has already applied the first 2. With
    // these steps the peak of 8 is not reached, and the fall runs through zero to -2 before the
    // end resets it.
    for (const float expected : {2, 4, 6, 6, 4, 2, 0, -2, 0}) {
        EXPECT_EQ(zoom->focusPower.Get(), expected);
        Step(0.125);
    }
    player->StartZoom(1, 8);
    player->Destroy();
    // Destroying the component in the middle of a pulse has to reset the power, or the blur would
    // stay on.
    EXPECT_EQ(zoom->focusPower.Get(), 0);
    EXPECT_THROW(Add<ZoomBlurComponent>()->StartZoom(1, 8), Error);
}

TEST_F(VolumeEffect, TheFlashFadesAQuarterSizePicture) {
    const auto flash = AddFeature<WhiteBlackFlashFeature>();
    EXPECT_EQ(Draw().blits, 0);
    // The shader turns its inputs into colours: green shows the fade and blue the texture width. A
    // quarter of 134 is 33 after rounding down, and 33 / 66 gives the expected 0.5.
    flash->m_Material = BlitMaterial({"vec4(source.r, _WhiteBlackFlashFade, _MainTex_TexelSize.z / 66.0, 1)"},
                                     "uniform float _WhiteBlackFlashFade; uniform vec4 _MainTex_TexelSize;");
    flash->m_Fade = 0.25f;
    Draw();
    EXPECT_THAT(Center(), LooksLike(Color{1, 0.25f, 0.5f}));
    flash->m_Fade = 0;
    EXPECT_EQ(Draw().blits, 0);
}

TEST_F(VolumeEffect, DepthOfFieldIsSetFromPairsInAFixedOrder) {
    const auto component = camera->Owner().AddComponent<DepthOfFieldComponent>();
    const auto lens = volume->OwnProfile()->Find<DepthOfField>();
    lens->active = false;
    // A repeated key, a key without a value and an empty string are refused before anything is
    // applied, which is why mode is still not overridden afterwards.
    for (const char* malformed : {"mode:1,mode:2", "mode:1,aperture", ""}) {
        EXPECT_THROW(component->ActiveDepthOfField(malformed), Error);
    }
    EXPECT_FALSE(lens->mode.overridden);

    // The order of the pairs in the string does not matter: gaussianEnd is applied before
    // aperture, and bladeCount after it. The unreadable aperture therefore leaves gaussianEnd at
    // 40, but bladeCount and the active flag untouched.
    EXPECT_THROW(component->ActiveDepthOfField("bladeCount:4,aperture:wide,gaussianEnd:40"), Error);
    EXPECT_EQ(lens->gaussianEnd.Get(), 40);
    EXPECT_FALSE(lens->bladeCount.overridden || lens->active);

    // The case of TRUE does not matter, and an unknown key is skipped without an error.
    component->ActiveDepthOfField("mode:1,gaussianStart:1.5,highQualitySampling:TRUE,other:x");
    EXPECT_TRUE(lens->active && lens->highQualitySampling.Get());
    EXPECT_EQ(lens->gaussianStart.Get(), 1.5f);
    EXPECT_EQ(Draw().blits, 1);

    component->Destroy();
    EXPECT_FALSE(lens->active || lens->HasEffect());
    Add("Lens")->AddComponent<DepthOfFieldComponent>()->ActiveDepthOfField("mode:1");
    EXPECT_TRUE(log.Has("<color=red>Lens没有Volume</color>"));
}

}  // namespace
}  // namespace lumora
