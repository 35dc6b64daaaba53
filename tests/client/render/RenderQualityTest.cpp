/*
 * Tests the manager that turns quality choices into pipeline settings, render step flags and
 * volume overrides. The manager starts working when it is first asked for, so the tests prepare
 * the stage before that call. Later calls change values one at a time, and the tests read them
 * back from the pipeline, the profile or the steps.
 */
#include "client/render/RenderQualityManager.h"
#include "client/render/ScriptableRendererExtension.h"
#include "client/render/UIBackBlurFeature.h"
#include "tests/client/render/RenderFixture.h"

namespace lumora {
namespace {

struct RenderQuality : RenderFixture {
    RenderQuality() : RenderFixture(16, 16) {}

    static RenderQualityManager& Manager() { return RenderQualityManager::Instance(); }
};

TEST_F(RenderQuality, AppliesItsDefaultsAndThenEachSwitchToThePipeline) {
    const auto grab = AddFeature<CustomGrabPassFeature>();
    // Everything is switched off first, so the checks below can pass only if creating the manager
    // applies its defaults.
    grab->active = settings->hdr = settings->mainLightShadows = false;
    Manager();
    EXPECT_TRUE(grab->active && settings->hdr && settings->mainLightShadows);
    EXPECT_FALSE(settings->depthTexture);
    EXPECT_EQ(settings->shadowResolution, 2048);

    // The edge is 512 doubled once per level, so level 3 gives 4096. Extreme levels stop at 1 and
    // at 2 to the power of 30 instead of overflowing.
    for (const auto& [level, edge] : {std::pair(0, 512), {3, 4096}, {INT32_MIN, 1}, {INT32_MAX, 1 << 30}}) {
        Manager().SetupShadowResolution(level);
        EXPECT_EQ(settings->shadowResolution, edge);
    }
    // Too large on purpose: the scale is held at 2.
    Manager().SetupRenderScale(7);
    Manager().SetupMsaaQuality(4);
    Manager().SetupSupportsHDR(false);
    Manager().SetupShadowEnabled(false);
    Manager().SetupCustomDepthTexture(true);
    Manager().SetupGrabTexture(false);
    EXPECT_EQ(std::tuple(settings->RenderScale(), settings->samples, settings->depthTexture),
              std::tuple(2, 4, true));
    EXPECT_FALSE(grab->active || settings->hdr || settings->mainLightShadows);
    EXPECT_TRUE(log.Has("msaa抗锯齿 = 4"));

    // Reset alone is not enough to read the defaults back from the pipeline here; Setup follows to
    // apply them.
    Manager().m_PipelineSetting.Reset();
    Manager().m_PipelineSetting.Setup();
    EXPECT_TRUE(grab->active && settings->samples == 1);
}

TEST_F(RenderQuality, BindsToTheSharedProfileOnlyWhenEnabled) {
    // Called before a profile is bound, so the choice has to be remembered and applied to the
    // override when binding happens.
    Manager().SetupBloom(false, 0);
    const Ref<VolumeProfile> profile = AddVolume()->sharedProfile;
    Manager().SetupToneMapping(false);
    EXPECT_TRUE(profile->Overrides().empty());

    // Switching off and on again makes the manager look for the shared profile, which it did not
    // have when it was created.
    Manager().SetEnabled(false);
    Manager().SetEnabled(true);
    const auto bloom = profile->Find<Bloom>();
    EXPECT_FALSE(bloom->active || bloom->quality.overridden || profile->Find<Tonemapping>()->active);
    EXPECT_EQ(Manager().m_BloomSetting.mode, BloomQuality::High) << "taken from the new override";

    // Handing over another profile does not redirect the calls below; they still change the shared
    // one.
    Manager().SetVolumeProfile(Create<VolumeProfile>());
    Manager().SetupBloom(true, 1);
    Manager().SetupColorAdjustments(false);
    Manager().SetupVolumetricLight(false);
    // The values are limited: 500 becomes 100, 50 becomes 20 and a divisor of 0 becomes 1.
    Manager().SetupZoomBlur(false, 500, 50, 0);
    const auto zoom = profile->Find<ZoomBlur>();
    EXPECT_TRUE(bloom->active && bloom->quality.Get() == BloomQuality::Middle);
    EXPECT_FALSE(zoom->active || profile->Find<ColorAdjustments>()->active ||
                 profile->Find<VolumetricLight>()->active);
    EXPECT_EQ(std::tuple(zoom->focusPower.Get(), zoom->focusDetail.Get(), zoom->downSample.Get()),
              std::tuple(100, 20, 1));
}

TEST_F(RenderQuality, ANewPulseReplacesTheRunningOne) {
    const auto zoom = AddVolume()->sharedProfile->FindOrAdd<ZoomBlur>();
    StepFrames(2, 0.125);
    Manager().StartZoom(1, 80);
    Step(0.125);
    // Starts while the first pulse is still running. The values that follow belong to the new one
    // alone, with no trace of the strength 80.
    Manager().StartZoom(1, -8);
    for (const float expected : {-2, -4, -6, -6, -4, -2, 0, 2, 0, 0}) {
        EXPECT_EQ(zoom->focusPower.Get(), expected);
        Step(0.125);
    }
    Manager().SetupZoomBlur(5.0f);
    // A pulse of no length must not divide by zero or leave the 5 standing; the power ends at 0.
    Manager().StartZoom(0, 8);
    EXPECT_EQ(zoom->focusPower.Get(), 0);
}

// Of two steps with the same name the later one is found. The list is read at the first lookup, so
// a step added afterwards stays unknown.
TEST_F(RenderQuality, StepsAreLookedUpInAListThatIsReadOnce) {
    renderer->AddStep<CustomGrabPassFeature>("CustomGrabPassFeature");
    const auto later = renderer->AddStep<UIBackBlurFeature>("CustomGrabPassFeature");
    EXPECT_EQ(ScriptableRendererExtension::GetRendererFeature(*renderer, "CustomGrabPassFeature").Id(),
              later.Id());
    renderer->AddStep<UIBackBlurFeature>("Late");
    EXPECT_FALSE(ScriptableRendererExtension::GetRendererFeature(*renderer, "Late"));

    Manager().SetupGrabTexture(false);
    EXPECT_TRUE(later->active) << "a step of another class is no grab step";
}

}  // namespace
}  // namespace lumora
