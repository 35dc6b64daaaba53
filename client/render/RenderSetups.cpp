/*
 * Carries the quality settings from plain values to the objects that act on them. Configure fills
 * a group's handle, from the manager's volume profile for the screen effects and from its pipeline
 * settings for PipelineSetup. Setup then copies the values through that handle and does nothing
 * while it is empty, so Configure has to come first. Reset changes stored values only, and they
 * show after the next Setup.
 */
#include "client/render/RenderSetups.h"

#include "client/render/RenderQualityManager.h"
#include "client/render/ScriptableRendererExtension.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

// Compared with the name of the step in the renderer, so the two must match exactly.
constexpr const char* GrabStepName = "CustomGrabPassFeature";
// The exponent for level 0: 1 << 9 is 512.
constexpr int LowestShadowEdgeBits = 9;
// 1 << 30 is the largest power of two that a 32-bit int can hold.
constexpr int MaxShadowEdgeBits = 30;

template <class Group>
TypeBuilder<Group>& DescribeGroup(TypeBuilder<Group>& type) {
    // Each read of defaultSetup builds a fresh group, so changing the result does not alter the
    // defaults.
    return type.StaticProperty("defaultSetup", [] { return Group(); })
        .Field("enabled", &Group::enabled, Stored | Scripted)
        .Method("Setup", &Group::Setup)
        .Method("Reset", &Group::Reset)
        .Method("Configure", &Group::Configure);
}

template <class Override>
void Bind(Ref<Override>& target, RenderQualityManager& manager) {
    // Without a profile the handle keeps what it had.
    if (const Ref<VolumeProfile> profile = manager.GetVolumeProfile())
        target = profile->FindOrAdd<Override>();
}

}  // namespace

void BloomSetup::Describe(TypeBuilder<BloomSetup>& type) {
    DescribeGroup(type)
        .Field("mode", &BloomSetup::mode, Stored | Scripted)
        .Field("bloom", &BloomSetup::bloom, Scripted);
}

void BloomSetup::Setup() {
    if (!bloom) return;
    bloom->active = enabled;
    bloom->quality.Set(mode);
}

void BloomSetup::Configure(RenderQualityManager& manager) {
    const Ref<VolumeProfile> profile = manager.GetVolumeProfile();
    // Has to be asked before Bind, which adds the missing override and would make the answer
    // always false.
    const bool isAdded = profile && !profile->Find<Bloom>();
    Bind(bloom, manager);
    // A newly added override brings its own quality, which replaces the stored mode. An override
    // that was already there leaves the mode alone, and Setup writes that mode into it.
    if (isAdded) mode = bloom->quality.Get();
}

void TonemappingSetup::Describe(TypeBuilder<TonemappingSetup>& type) {
    DescribeGroup(type).Field("tonemapping", &TonemappingSetup::tonemapping, Scripted);
}

void TonemappingSetup::Setup() {
    if (tonemapping) tonemapping->active = enabled;
}

void TonemappingSetup::Configure(RenderQualityManager& manager) {
    Bind(tonemapping, manager);
}

void ColorAdjustmentsSetup::Describe(TypeBuilder<ColorAdjustmentsSetup>& type) {
    DescribeGroup(type).Field("colorAdjustments", &ColorAdjustmentsSetup::colorAdjustments, Scripted);
}

void ColorAdjustmentsSetup::Setup() {
    if (colorAdjustments) colorAdjustments->active = enabled;
}

void ColorAdjustmentsSetup::Configure(RenderQualityManager& manager) {
    Bind(colorAdjustments, manager);
}

void ZoomBlurSetup::Describe(TypeBuilder<ZoomBlurSetup>& type) {
    DescribeGroup(type)
        .Field("focusPower", &ZoomBlurSetup::focusPower, Stored | Scripted)
        .Field("focusDetail", &ZoomBlurSetup::focusDetail, Stored | Scripted)
        .Field("downSample", &ZoomBlurSetup::downSample, Stored | Scripted)
        .Field("zoomBlur", &ZoomBlurSetup::zoomBlur, Scripted);
}

void ZoomBlurSetup::Setup() {
    if (!zoomBlur) return;
    zoomBlur->active = enabled;
    zoomBlur->focusPower.Set(focusPower);
    zoomBlur->focusDetail.Set(focusDetail);
    zoomBlur->downSample.Set(downSample);
}

void ZoomBlurSetup::Reset() {
    // Only the three tuning values return to their defaults; enabled and the bound override stay
    // as they are.
    const ZoomBlurSetup defaults;
    focusPower = defaults.focusPower;
    focusDetail = defaults.focusDetail;
    downSample = defaults.downSample;
}

void ZoomBlurSetup::Configure(RenderQualityManager& manager) {
    Bind(zoomBlur, manager);
}

void VolumetricLightSetup::Describe(TypeBuilder<VolumetricLightSetup>& type) {
    DescribeGroup(type).Field("volumetricLight", &VolumetricLightSetup::volumetricLight, Scripted);
}

void VolumetricLightSetup::Setup() {
    if (volumetricLight) volumetricLight->active = enabled;
}

void VolumetricLightSetup::Configure(RenderQualityManager& manager) {
    Bind(volumetricLight, manager);
}

void PipelineSetup::Describe(TypeBuilder<PipelineSetup>& type) {
    DescribeGroup(type)
        .Field("shadowResolution", &PipelineSetup::shadowResolution, Stored | Scripted)
        .Field("renderScale", &PipelineSetup::renderScale, Stored | Scripted)
        .Field("msaaCount", &PipelineSetup::msaaCount, Stored | Scripted)
        .Field("supportHDR", &PipelineSetup::supportHDR, Stored | Scripted)
        .Field("supprotMainLightShadows", &PipelineSetup::supprotMainLightShadows, Stored | Scripted)
        .Field("supportOutline", &PipelineSetup::supportOutline, Stored | Scripted)
        .Field("supportGrabTexture", &PipelineSetup::supportGrabTexture, Stored | Scripted)
        .Field("supportCustomDepthTexture", &PipelineSetup::supportCustomDepthTexture, Stored | Scripted)
        .Field("asset", &PipelineSetup::asset, Scripted)
        .Field("grabPassFeature", &PipelineSetup::grabPassFeature, Scripted);
}

void PipelineSetup::Setup() {
    // This also guards the grab step: without an asset it is not switched here, even if it was
    // found earlier.
    if (!asset) return;
    asset->mainLightShadows = supprotMainLightShadows;
    asset->shadowResolution = ShadowMapEdge();
    asset->SetRenderScale(renderScale);
    asset->samples = msaaCount;
    asset->hdr = supportHDR;
    SwitchGrabStep();
}

void PipelineSetup::Reset() {
    PipelineSetup defaults;
    // The whole group is overwritten below, so both handles are carried over first; otherwise the
    // group would lose its targets. The inherited enabled flag goes back to true as well.
    defaults.asset = asset;
    defaults.grabPassFeature = grabPassFeature;
    *this = defaults;
}

void PipelineSetup::Configure(RenderQualityManager& manager) {
    asset = manager.GetGlobalPipelineAsset();
}

int PipelineSetup::ShadowMapEdge() const {
    // Widened to 64 bits so that adding 9 to a huge level cannot overflow. VeryHigh is 3 and gives
    // 1 << 12, or 4096; level 40 is held at 1 << 30, and level -20 at 1 << 0, an edge of 1.
    const std::int64_t level = static_cast<int>(shadowResolution);
    return 1 << Clamp(level + LowestShadowEdgeBits, 0, MaxShadowEdgeBits);
}

void PipelineSetup::SwitchGrabStep() {
    // The step is looked up when first needed and then kept. While it is not found,
    // supportGrabTexture is merely stored, and the next call looks again.
    if (!grabPassFeature && asset && asset->DefaultRenderer()) {
        grabPassFeature =
            ScriptableRendererExtension::GetRendererFeature(*asset->DefaultRenderer(), GrabStepName)
                .As<CustomGrabPassFeature>();
    }
    if (grabPassFeature) grabPassFeature->active = supportGrabTexture;
}

}  // namespace lumora
