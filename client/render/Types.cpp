/*
 * Registers the client's render types by name with the reflection system. One public function runs
 * the pipeline's and the resources' registrations first and then four local groups: screen copies,
 * object passes, screen effects and quality settings. A render step usually goes in together with
 * its settings record, through a shared helper. The names are plain strings, so renaming a C++
 * type does not change them.
 */
#include "client/render/Types.h"

#include "client/render/AirDistortionFeature.h"
#include "client/render/CameraImageEffects.h"
#include "client/render/CameraSetReplacementShaderFeature.h"
#include "client/render/CopySingleFrameColorFeature.h"
#include "client/render/DepthOfFieldComponent.h"
#include "client/render/DistortionObj.h"
#include "client/render/OutLineRenderFeature.h"
#include "client/render/RenderMaskFeature.h"
#include "client/render/RenderQualityManager.h"
#include "client/render/ScriptableRendererExtension.h"
#include "client/render/UIBackBlurFeature.h"
#include "client/render/VolumetricLightScattering.h"
#include "client/render/WaterWaveEffectComponent.h"
#include "client/render/WaterWaveRenderFeature.h"
#include "client/render/WhiteBlackFlashFeature.h"
#include "client/render/ZoomBlurComponent.h"
#include "client/render/ZoomBlurRenderFeature.h"
#include "client/resources/Types.h"
#include "engine/pipeline/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

template <class Step, class Settings>
void RegisterStep(const std::string& name) {
    // The record is named after the step, whatever its C++ name: RenderMaskSetting is registered
    // as RenderMaskFeatureSettings. It goes in ahead of the step that holds it.
    RegisterHiddenType<Settings>(name + "Settings");
    RegisterType<Step>(name);
}

void RegisterScreenCopies() {
    // Names and enumerators are paired by hand, so a new Downsampling value needs its own entry
    // here.
    RegisterEnum<Downsampling>("Downsampling", {{"None", Downsampling::None},
                                                {"Bilinear2x", Downsampling::Bilinear2x},
                                                {"Box4x", Downsampling::Box4x},
                                                {"Bilinear4x", Downsampling::Bilinear4x}});
    RegisterStep<CustomGrabPassFeature, CustomGrabPassFeature::Settings>("CustomGrabPassFeature");
    RegisterStep<CopySingleFrameColorFeature, CopySingleFrameColorFeature::Settings>(
        "CopySingleFrameColorFeature");
    RegisterStep<UIBackBlurFeature, UIBackBlurFeature::Settings>("UIBackBlurFeature");
}

void RegisterObjectPasses() {
    using Resolution = DistortionTextureResolution;
    RegisterEnum<Resolution>("DistortionTextureResolution", {{"LOW", Resolution::LOW},
                                                             {"MEDIUM", Resolution::MEDIUM},
                                                             {"HEIGHT", Resolution::HEIGHT},
                                                             {"VERYHEIGHT", Resolution::VERYHEIGHT}});
    RegisterType<DistortionObj>("DistortionObj");
    RegisterStep<AirDistortionFeature, AirDistortionFeature::Settings>("AirDistortionFeature");
    RegisterStep<RenderMaskFeature, RenderMaskSetting>("RenderMaskFeature");
    // Registered on its own under a fixed name, because RegisterStep takes just one settings
    // record per step and OutLineRenderSettings fills that place.
    RegisterHiddenType<OutLineRenderFeature::FilterSettings>("FilterSettings");
    RegisterStep<OutLineRenderFeature, OutLineRenderFeature::OutLineRenderSettings>("OutLineRenderFeature");
    RegisterStep<CameraSetReplacementShaderFeature, CameraSetReplacementShaderFeature::Settings>(
        "CameraSetReplacementShaderFeature");
}

void RegisterScreenEffects() {
    // An override and its step are separate types with separate names: WaterWave holds the
    // parameters that volumes blend, and WaterWaveRenderFeature is the step.
    RegisterType<WaterWave>("WaterWave");
    RegisterType<ZoomBlur>("ZoomBlur");
    RegisterType<VolumetricLight>("VolumetricLight");
    RegisterStep<WaterWaveRenderFeature, WaterWaveRenderFeature::RenderSetting>("WaterWaveRenderFeature");
    RegisterStep<ZoomBlurRenderFeature, ZoomBlurRenderSetting>("ZoomBlurRenderFeature");
    RegisterStep<VolumetricLightScattering, VolumetricLightScatteringSettings>("VolumetricLightScattering");
    RegisterEnum<TexQuality>(
        "TexQuality", {{"High", TexQuality::High}, {"Middle", TexQuality::Middle}, {"Low", TexQuality::Low}});
    // Registered directly, without a settings record, unlike the three steps above.
    RegisterType<WhiteBlackFlashFeature>("WhiteBlackFlashFeature");
    RegisterType<WaterWaveEffectComponent>("WaterWaveEffectComponent");
    RegisterType<ZoomBlurComponent>("ZoomBlurComponent");
    RegisterType<DepthOfFieldComponent>("DepthOfFieldComponent");

    RegisterType<PostEffectBase>("PostEffectBase");
    RegisterType<CenterBlurEffect>("CenterBlurEffect");
    RegisterType<ColorAdjustEffect>("ColorAdjustEffect");
    RegisterType<WaterWaveEffect>("WaterWaveEffect");
}

void RegisterQuality() {
    using Level = ShadowResolutionLevel;
    // Values without a name must be accepted, since SetupShadowResolution casts any number to this
    // enum. Level 4, for example, has no name, yet ShadowMapEdge turns it into 1 << 13, an edge of
    // 8192.
    RegisterEnum<Level>("ShadowResolutionLevel",
                        {{"Low", Level::Low},
                         {"Medium", Level::Medium},
                         {"High", Level::High},
                         {"VeryHigh", Level::VeryHigh}},
                        UnnamedValues::Taken);
    // The common base IRenderSetup is not registered. Its members reach scripts through each
    // group's own description, so a new group needs both a Describe and a line here.
    RegisterType<BloomSetup>("BloomSetup");
    RegisterType<TonemappingSetup>("TonemappingSetup");
    RegisterType<ColorAdjustmentsSetup>("ColorAdjustmentsSetup");
    RegisterType<ZoomBlurSetup>("ZoomBlurSetup");
    RegisterType<VolumetricLightSetup>("VolumetricLightSetup");
    RegisterType<PipelineSetup>("PipelineSetup");
    // Comes after the six groups that it holds as fields.
    RegisterType<RenderQualityManager>("RenderQualityManager");
    RegisterType<ScriptableRendererExtension>("ScriptableRendererExtension");
}

}  // namespace

// The single entry point for this registration; the helpers above are local to the file.
void RegisterRenderTypes() {
    RegisterPipelineTypes();
    RegisterResourcesTypes();
    RegisterScreenCopies();
    RegisterObjectPasses();
    RegisterScreenEffects();
    RegisterQuality();
}

}  // namespace lumora
