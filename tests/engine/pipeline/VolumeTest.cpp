/*
 * Blends volumes for a camera and checks both the resulting effect values and what they do to
 * drawn pixels. A test puts overrides into a volume's profile, blends or draws with the stage's
 * camera, then reads the blended stack or the picture. A parameter that is set but not overridden
 * must leave the result alone.
 */
#include "engine/pipeline/PostEffects.h"
#include "tests/support/stage/TestStage.h"

namespace engine {
namespace {

using namespace Paint;

TEST(Volume, BlendsOverriddenParametersByPriorityWeightAndDistance) {
    TestStage stage;
    const auto box = stage.Add<Volume>();
    box->isGlobal = false;
    box->priority = 1;
    box->size = Vec3(2);
    box->blendDistance = 4;
    const auto local = box->OwnProfile()->FindOrAdd<Bloom>();
    local->intensity.Override(10);
    local->threshold.Set(50);
    stage.AddVolume()->sharedProfile->FindOrAdd<Bloom>()->intensity.Override(2);

    // The box reaches 1 from its centre and fades over 4 more. At z = -3 the camera is 2 outside,
    // so the box counts half: 2 + (10 - 2) * 0.5 = 6. A weight of 0.25 gives 2 + 8 * 0.25 = 4. Out
    // of reach or inactive, it leaves the other volume's 2.
    const struct {
        float z, weight;
        bool active;
        float intensity;
    } cases[] = {{0, 1, true, 10}, {-3, 1, true, 6}, {-9, 1, true, 2}, {0, 0.25f, true, 4}, {0, 1, false, 2}};
    for (const auto& [z, weight, active, intensity] : cases) {
        stage.camera->GetTransform().SetPosition({0, 0, z});
        box->weight = weight;
        local->active = active;
        VolumeStack::BlendFor(*stage.camera);
        EXPECT_FLOAT_EQ(VolumeStack::Get<Bloom>().intensity.Get(), intensity) << z << " " << weight;
        // Set does not mark the value as overridden, so the 50 must not show here.
        EXPECT_FLOAT_EQ(VolumeStack::Get<Bloom>().threshold.Get(), 0.9f);
    }
    stage.camera->volumeMask = 0;
    VolumeStack::BlendFor(*stage.camera);
    EXPECT_FALSE(VolumeStack::Get<Bloom>().HasEffect());
}

TEST(Volume, ItsOwnProfileIsACopyThatEndsWithIt) {
    TestStage stage;
    const auto volume = stage.AddVolume();
    const auto shared = volume->sharedProfile->FindOrAdd<Bloom>();
    shared->intensity.Override(500);
    const auto own = volume->OwnProfile()->Find<Bloom>();
    // The copy holds 100 although 500 was asked for: the value is limited on its way there.
    EXPECT_EQ(own->intensity.Get(), 100);
    EXPECT_TRUE(own->intensity.overridden && !own->threshold.overridden);

    volume->Destroy();
    EXPECT_TRUE(shared && !own);
}

TEST(PostProcessing, AdjustsColoursOnlyForCamerasThatAskForIt) {
    TestStage stage;
    stage.AddQuad(Red);
    const auto adjustments = stage.AddVolume()->sharedProfile->FindOrAdd<ColorAdjustments>();
    EXPECT_EQ(stage.Draw().blits, 0);

    adjustments->saturation.Override(-100);
    adjustments->exposure.Override(1);
    // Both overrides belong to one effect and cost a single blit.
    EXPECT_EQ(stage.Draw().blits, 1);
    EXPECT_THAT(stage.Center(), LooksLike(Color{0.6f, 0.6f, 0.6f}));

    stage.camera->postProcessing = false;
    stage.Draw();
    EXPECT_THAT(stage.Center(), LooksLike(Red));
}

TEST(PostProcessing, TonemappingSeesColoursAboveOneOnlyWithHdr) {
    TestStage stage;
    stage.AddQuad(Color{4, 1, 0.5f});
    stage.AddVolume()->sharedProfile->FindOrAdd<Tonemapping>()->mode.Override(TonemappingMode::Neutral);
    stage.Draw();
    EXPECT_THAT(stage.Center(), LooksLike(Color{0.975f, 0.85f, 0.5f}));
    stage.settings->hdr = false;
    stage.Draw();
    // Without HDR the red 4 is cut to 1 before the curve, so it ends at the same 0.85 as green.
    EXPECT_THAT(stage.Center(), LooksLike(Color{0.85f, 0.85f, 0.5f}));
}

TEST(PostProcessing, BloomReachesFurtherWithEachQuality) {
    TestStage stage(256, 256);
    stage.AddQuad(Color{9, 0, 0}, {}, 0.25f);
    const auto bloom = stage.AddVolume()->sharedProfile->FindOrAdd<Bloom>();
    bloom->intensity.Override(1);
    // Starts below zero so that even a black pixel passes the first comparison; after that each
    // quality must beat the one before.
    float glow = -1;
    for (const BloomQuality quality : {BloomQuality::Low, BloomQuality::Middle, BloomQuality::High}) {
        bloom->quality.Override(quality);
        stage.Draw();
        EXPECT_GT(stage.PixelAt(0.72f, 0.5f).r, glow);
        glow = stage.PixelAt(0.72f, 0.5f).r;
    }
}

TEST(PostProcessing, DepthOfFieldBlursOnlyWhatIsOutOfFocus) {
    TestStage stage(256, 256);
    stage.AddQuad(Red, {-0.5f, 0, 0}, 0.5f);
    stage.AddQuad(Red, {0.5f, 0, 50}, 0.5f);
    const auto lens = stage.AddVolume()->sharedProfile->FindOrAdd<DepthOfField>();
    lens->gaussianMaxRadius.Override(3);
    lens->focalLength.Override(300);
    lens->aperture.Override(1);
    for (const DepthOfFieldMode mode : {DepthOfFieldMode::Gaussian, DepthOfFieldMode::Bokeh}) {
        lens->mode.Override(mode);
        stage.Draw();
        // The near quad ends at x = -0.25, which is pixel (-0.25 + 1) * 128 = 96 in a view from -1
        // to 1, so its edge must stay sharp between these two neighbours. The far quad begins at
        // pixel 160 by the same sum and must be mixed there.
        EXPECT_THAT(stage.Pixel(95, 128), LooksLike(Red));
        EXPECT_THAT(stage.Pixel(96, 128), LooksLike(Blue, 0.1f));
        EXPECT_THAT(stage.Pixel(160, 128), LooksLike(Color{0.5f, 0, 0.5f}, 0.3f));
    }
}

}  // namespace
}  // namespace engine
