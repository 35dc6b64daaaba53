/*
 * Puts the render steps, volume overrides and camera image effects on one small stage and turns
 * them on or off from a single number. The constructor supplies the materials, shaders and values
 * they need, and Switch then changes flags and pipeline settings. A change shows in the frames
 * drawn afterwards, so a test alternates Switch with drawing.
 */
#pragma once

#include "client/render/AirDistortionFeature.h"
#include "client/render/CameraImageEffects.h"
#include "client/render/CameraSetReplacementShaderFeature.h"
#include "client/render/CopySingleFrameColorFeature.h"
#include "client/render/CustomGrabPassFeature.h"
#include "client/render/DistortionObj.h"
#include "client/render/OutLineRenderFeature.h"
#include "client/render/RenderMaskFeature.h"
#include "client/render/UIBackBlurFeature.h"
#include "client/render/VolumetricLightScattering.h"
#include "client/render/WaterWaveRenderFeature.h"
#include "client/render/WhiteBlackFlashFeature.h"
#include "client/render/ZoomBlurRenderFeature.h"
#include "client/resources/bundles/AssetBundleManager.h"
#include "engine/pipeline/Atmosphere.h"
#include "engine/pipeline/PostEffects.h"
#include "tests/client/render/RenderFixture.h"

namespace lumora {

/// A small screen with every step and effect, each behind one bit of a switch.
struct AllEffects : RenderFixture {
    AllEffects() : RenderFixture(32, 32) {
        // Two passes that both copy, for the settings that take a blur or bloom material.
        const Ref<Material> twice = BlitMaterial({"source", "source"});
        AddFeature<CustomGrabPassFeature>()->_settings->blitMaterial = copy;
        AddFeature<CopySingleFrameColorFeature>()->m__Sttings->blitMaterial = copy;
        *AddFeature<UIBackBlurFeature>()->settings = {.blitMaterial = copy, .blurMaterial = twice};
        AddFeature<AirDistortionFeature>()->blitMat = copy;
        AddFeature<RenderMaskFeature>()->Setting->OtherLayerMask = AllLayers;
        AddFeature<OutLineRenderFeature>()->settings->filterSettings.LayerMask = AllLayers;
        AddFeature<CameraSetReplacementShaderFeature>()->setting->overrideMat = FlatMaterial(Green);
        AddFeature<WaterWaveRenderFeature>()->settings->material = copy;
        *AddFeature<ZoomBlurRenderFeature>()->settings = {.material = copy, .bloomMaterial = twice};
        *AddFeature<VolumetricLightScattering>()->_settings = {550, copy, copy, copy};
        flash = AddFeature<WhiteBlackFlashFeature>();
        flash->m_Material = copy;

        // The values are fixed here because Switch later changes just the active flag of each
        // override.
        profile->FindOrAdd<Bloom>()->intensity.Override(1);
        profile->FindOrAdd<DepthOfField>()->mode.Override(DepthOfFieldMode::Gaussian);
        profile->FindOrAdd<WaterWave>()->waveStartTime.Override(1);
        profile->FindOrAdd<ZoomBlur>()->focusPower.Override(1);
        profile->FindOrAdd<VolumetricLight>()->intensity.Override(1);
        // Distortion needs a marked object on this layer; without it the marker's bit would have
        // no effect.
        marker->Owner().SetLayer(DistortionObj::DistortionLayer);
        Atmosphere::Current().sun = Add<Light>();
        settings->shadowResolution = 32;
        AssetBundleManager::BlurCenterShader = AssetBundleManager::ColorAdjustEffectShader =
            AssetBundleManager::WaterWaveShader = copy->shader;
    }

    /// What is switched off is also released.
    void Switch(std::uint32_t bits) {
        // Returns the lowest bit and shifts the rest down, so 5 (binary 101) gives true, false,
        // true and then false for good. The order of the calls below decides which bit controls
        // what.
        const auto next = [&] { return (std::exchange(bits, bits >> 1) & 1) != 0; };
        camera->grabScreen = next();
        camera->isCopySingleFrameColor = next();
        // Release is the opposite of use, so a cleared bit frees the texture instead of leaving it
        // standing.
        camera->isCanDestorySFCRT = !camera->isCopySingleFrameColor;
        camera->UIBackBlurType = next();
        camera->isCanDestoryUIBackBlur = camera->UIBackBlurType == 0;
        marker->SetEnabled(next());
        flash->m_Fade = next();
        // Takes one bit per override, five with those from the constructor. Adding another moves
        // the meaning of the bits after it.
        for (const Ref<VolumeOverride>& effect : profile->Overrides()) effect->active = next();
        settings->mainLightShadows = next();
        settings->samples = next() ? 4 : 1;
        settings->hdr = next();
        settings->depthTexture = next();
        settings->SetRenderScale(next() ? 0.5f : 1);
        settings->shadowResolution = next() ? 64 : 32;
        SwitchImageEffect<CenterBlurEffect>(next());
        SwitchImageEffect<ColorAdjustEffect>(next());
        SwitchImageEffect<WaterWaveEffect>(next());
    }

    template <class Effect>
    void SwitchImageEffect(bool on) {
        // The component is fetched or added even when switching off, so there is an effect for
        // Destory to act on.
        const Ref<Effect> effect = camera->Owner().GetOrAddComponent<Effect>();
        if (!on) effect->Destory();
    }

    // These are initialised after the stage and before the constructor body, which already uses
    // the profile and the marker.
    Ref<VolumeProfile> profile = AddVolume()->sharedProfile;
    Ref<DistortionObj> marker = Add<DistortionObj>();
    Ref<WhiteBlackFlashFeature> flash;
};

}  // namespace lumora
