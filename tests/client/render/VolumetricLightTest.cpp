/*
 * Checks light shafts that are built in small textures and then added to the picture. The fixture
 * supplies three simple materials that mask the sky, tint the mask and add it to the source, so
 * the expected colours can be worked out by hand. Blit counts tell a frame that redraws the
 * shafts, with 4, from one that reuses them, with 2. The last test covers the strength of the
 * shafts as a plain function of view, sun and range.
 */
#include "client/render/VolumetricLightScattering.h"
#include "engine/pipeline/Atmosphere.h"
#include "tests/client/render/RenderFixture.h"

namespace lumora {
namespace {

/// The camera looks into the sun, and the shafts add green wherever the square does not hide the sky.
struct Shafts : RenderFixture {
    // The members declared at the end of the struct are initialized before this body runs, so
    // step, light and sun can be used here.
    Shafts() {
        *step->_settings = {
            .occludersMaterial = BlitMaterial({"vec4(IsSky(uv))"}, "#include <depth>"),
            .radialBlurMaterial = BlitMaterial({"source * _Color * _Intensity"},
                                               "uniform vec4 _Color; uniform float _Intensity;"),
            .blitMaterial = BlitMaterial({"source + texture(_VolumetricLightTex, uv)"},
                                         "uniform sampler2D _VolumetricLightTex;")};
        settings->depthTexture = true;
        Atmosphere::Current().sun = sun;
        // The sun shines against the view direction, the case in which ShaftFader gives its full
        // strength.
        sun->GetTransform().SetForward({0, 0, -1});
        light->intensity.Override(0.5f);
        light->sunColor.Override(Green);
    }

    std::vector<int> BlitsOfFrames(int count) {
        std::vector<int> blits;
        while (std::ssize(blits) < count) blits.push_back(Draw().blits);
        return blits;
    }

    Ref<VolumetricLightScattering> step = AddFeature<VolumetricLightScattering>();
    Ref<VolumetricLight> light = AddVolume()->sharedProfile->FindOrAdd<VolumetricLight>();
    Ref<Light> sun = Add<Light>();
};

TEST_F(Shafts, AreDrawnSmallAndStayBetweenRedraws) {
    light->skipFrameNum.Override(3);
    EXPECT_EQ(SizeOf(DrawAndFind("_OccludersMap")), Vec2(133, 75));
    EXPECT_EQ(SizeOf(DrawAndFind("_VolumetricLightTex")), Vec2(120, 68));
    // The corner shows blue sky plus green at an intensity of 0.5, while the square in the centre
    // masks the shafts and stays red.
    EXPECT_THAT(Corner(), LooksLike(Color{0, 0.5f, 1}));
    EXPECT_THAT(Center(), LooksLike(Red));
    // The two lookups above each drew a frame, so these are frames 3 to 7. With one redraw in
    // every three frames, starting at frame 1, the redraws fall on frames 4 and 7.
    EXPECT_THAT(BlitsOfFrames(5), testing::ElementsAre(2, 4, 2, 2, 4));
    EXPECT_EQ(step->_settings->radialBlurMaterial->GetVector("_Center"), Vec4(0.5f, 0.5f, 0, 0));
    EXPECT_FALSE(step->_settings->radialBlurMaterial->HasProperty("_MaxNumSamples"));
}

TEST_F(Shafts, AreRedrawnInEveryFrameOfTheLegacyMode) {
    light->skipFrameNum.Override(0);
    EXPECT_THAT(BlitsOfFrames(3), testing::Each(4));
    EXPECT_THAT(Corner(), LooksLike(Color{0, 0.5f, 1}));
    // A skipFrameNum of 0 selects the legacy mode, which sets this sample count; the other mode
    // leaves the property unset.
    EXPECT_EQ(step->_settings->radialBlurMaterial->GetFloat("_MaxNumSamples"), 20);
}

TEST_F(Shafts, NeedIntensityPostProcessingASunAndAllMaterials) {
    const std::function<void(bool)> switches[] = {
        [&](bool on) { light->intensity.Set(on ? 1 : 0); },
        [&](bool on) { camera->postProcessing = on; },
        [&](bool on) { sun->SetEnabled(on); },
        [&](bool on) { Atmosphere::Current().sun = on ? sun : nullptr; },
        [&](bool on) { step->_settings->occludersMaterial = on ? copy : nullptr; },
    };
    // Each switch is left on at the end of its turn, so the next one is tested with everything
    // else in place. Any blit counts as on, since a frame may redraw the shafts or reuse them.
    for (const auto& turn : switches) {
        for (const bool on : {false, true}) {
            turn(on);
            EXPECT_EQ(Draw().blits > 0, on);
        }
    }
}

TEST(ShaftFader, IsStrongestLookingUpIntoTheSun) {
    // Facing the sun on the level gives 1 / range, cut to at most 1: a range of 4 gives 0.25, and
    // 0.85 gives 1. Looking straight up doubles 0.25 to 0.5. A range of 0 must still give a plain
    // 1 or 0 and not the result of a division by zero.
    const struct {
        Vec3 view, sun;
        float range, fader;
    } cases[] = {{{0, 0, 1}, {0, 0, 1}, 0.85f, 0},  {{0, 0, 1}, {0, 0, -1}, 0.85f, 1},
                 {{0, 0, 1}, {0, 0, -1}, 4, 0.25f}, {{0, 1, 0}, {0, -1, 0}, 4, 0.5f},
                 {{0, 0, 1}, {0, 0, -1}, 0, 1},     {{0, 0, 1}, {1, 0, 0}, 0, 0}};
    for (const auto& [view, sun, range, fader] : cases) EXPECT_EQ(ShaftFader(view, sun, range), fader);
}

}  // namespace
}  // namespace lumora
