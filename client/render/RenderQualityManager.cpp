/*
 * Gives scripts one object through which to switch screen effects and pipeline options. Enabling
 * it binds the settings groups to their targets and then writes their stored values. After that, a
 * call stores its argument in a group and passes it on: the screen effects rerun the group's
 * Setup, while the pipeline options change just the one they concern. The zoom pulse is a routine
 * that takes the same path once per frame.
 */
#include "client/render/RenderQualityManager.h"

#include "client/render/ZoomPulse.h"
#include "engine/base/Log.h"
#include "engine/pipeline/Pipeline.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

void RenderQualityManager::Describe(TypeBuilder<RenderQualityManager>& type) {
    using Self = RenderQualityManager;
    // The property volumeProfile goes through a getter that can look the profile up, while the
    // field m_VolumeProfile is the bare handle, Stored but not Scripted. SetupZoomBlur has three
    // overloads, so each line names its signature to tell which address is meant.
    type.StaticProperty("Instance", &Self::Instance)
        .Property("globalVolume", &Self::GetGlobalVolume)
        .Property("volumeProfile", &Self::GetVolumeProfile, &Self::SetVolumeProfile)
        .Property("globalPipelineAsset", &Self::GetGlobalPipelineAsset)
        .Field("m_VolumeProfile", &Self::m_VolumeProfile, Stored)
        .Field("UpdateByEditor", &Self::UpdateByEditor, Stored | Scripted)
        .Field("m_BloomSetting", &Self::m_BloomSetting, Stored | Scripted)
        .Field("m_ToneMappingSetting", &Self::m_ToneMappingSetting, Stored | Scripted)
        .Field("m_ColorAdjustmentsSetting", &Self::m_ColorAdjustmentsSetting, Stored | Scripted)
        .Field("m_ZoomBlurSetting", &Self::m_ZoomBlurSetting, Stored | Scripted)
        .Field("m_VolumetricLightSetting", &Self::m_VolumetricLightSetting, Stored | Scripted)
        .Field("m_PipelineSetting", &Self::m_PipelineSetting, Stored | Scripted)
        .Method("SetupVolumetricLight", &Self::SetupVolumetricLight)
        .Method("SetupBloom", &Self::SetupBloom)
        .Method("SetupToneMapping", &Self::SetupToneMapping)
        .Method("SetupColorAdjustments", &Self::SetupColorAdjustments)
        .Method<void (Self::*)(bool)>("SetupZoomBlur", &Self::SetupZoomBlur)
        .Method<void (Self::*)(float)>("SetupZoomBlur", &Self::SetupZoomBlur)
        .Method<void (Self::*)(bool, float, int, int)>("SetupZoomBlur", &Self::SetupZoomBlur)
        .Method("SetupShadowResolution", &Self::SetupShadowResolution)
        .Method("SetupRenderScale", &Self::SetupRenderScale)
        .Method("SetupMsaaQuality", &Self::SetupMsaaQuality)
        .Method("SetupSupportsHDR", &Self::SetupSupportsHDR)
        .Method("SetupShadowEnabled", &Self::SetupShadowEnabled)
        .Method("SetupCustomDepthTexture", &Self::SetupCustomDepthTexture)
        .Method("SetupGrabTexture", &Self::SetupGrabTexture)
        .Method("StartZoom", &Self::StartZoom)
        .Method("SetForwardRenderer", &Self::SetForwardRenderer);
}

RenderQualityManager& RenderQualityManager::Instance() {
    if (!m_instance)
        m_instance = SceneObject::New("RenderQualityManager")->AddComponent<RenderQualityManager>();
    return *m_instance;
}

void RenderQualityManager::OnCreate() {
    Owner().KeepAcrossScenes();
}

void RenderQualityManager::OnEnable() {
    IRenderSetup* const groups[] = {&m_BloomSetting,    &m_ToneMappingSetting,     &m_ColorAdjustmentsSetting,
                                    &m_ZoomBlurSetting, &m_VolumetricLightSetting, &m_PipelineSetting};
    // All groups are bound before any is applied, because Setup writes through the handles that
    // Configure fills. Configure may also change a value: BloomSetup takes over the mode of an
    // override that it had to add.
    for (IRenderSetup* group : groups) group->Configure(*this);
    Log::Info("RenderQualityManager applies its settings");
    for (IRenderSetup* group : groups) group->Setup();
}

Ref<Volume> RenderQualityManager::GetGlobalVolume() {
    if (!m_Volume && Camera::Main()) m_Volume = Camera::Main()->Owner().GetComponentInChildren<Volume>();
    return m_Volume;
}

Ref<VolumeProfile> RenderQualityManager::GetVolumeProfile() {
    // A profile that was stored or assigned wins over the camera's. GetGlobalVolume fills
    // m_Volume, which is why it can be read right after the test.
    if (!m_VolumeProfile && GetGlobalVolume()) m_VolumeProfile = m_Volume->sharedProfile;
    return m_VolumeProfile;
}

Ref<PipelineSettings> RenderQualityManager::GetGlobalPipelineAsset() {
    if (!m_PipelineAsset) m_PipelineAsset = Pipeline::Settings();
    return m_PipelineAsset;
}

void RenderQualityManager::SetupVolumetricLight(bool enable) {
    m_VolumetricLightSetting.enabled = enable;
    m_VolumetricLightSetting.Setup();
}

void RenderQualityManager::SetupBloom(bool enable, int mode) {
    m_BloomSetting.enabled = enable;
    // Scripts pass a bare number, so it is held within the enum: a negative mode becomes 0, and
    // one above High becomes High.
    m_BloomSetting.mode = static_cast<BloomQuality>(Clamp(mode, 0, static_cast<int>(BloomQuality::High)));
    m_BloomSetting.Setup();
}

void RenderQualityManager::SetupToneMapping(bool enable) {
    m_ToneMappingSetting.enabled = enable;
    m_ToneMappingSetting.Setup();
}

void RenderQualityManager::SetupColorAdjustments(bool enable) {
    m_ColorAdjustmentsSetting.enabled = enable;
    m_ColorAdjustmentsSetting.Setup();
}

void RenderQualityManager::SetupZoomBlur(bool enable) {
    m_ZoomBlurSetting.enabled = enable;
    m_ZoomBlurSetting.Setup();
}

void RenderQualityManager::SetupZoomBlur(float focusPower) {
    m_ZoomBlurSetting.focusPower = focusPower;
    m_ZoomBlurSetting.Setup();
}

void RenderQualityManager::SetupZoomBlur(bool enable, float focusPower, int focusDetail, int downSample) {
    m_ZoomBlurSetting.enabled = enable;
    m_ZoomBlurSetting.focusDetail = focusDetail;
    m_ZoomBlurSetting.downSample = downSample;
    // Comes last because it runs Setup, which writes all four values at once.
    SetupZoomBlur(focusPower);
}

void RenderQualityManager::SetupShadowResolution(int level) {
    // The level is not limited here; ShadowMapEdge bounds the shift. Level 1 gives 1 << (1 + 9),
    // an edge of 1024.
    m_PipelineSetting.shadowResolution = static_cast<ShadowResolutionLevel>(level);
    if (m_PipelineSetting.asset)
        m_PipelineSetting.asset->shadowResolution = m_PipelineSetting.ShadowMapEdge();
}

void RenderQualityManager::SetupRenderScale(float scale) {
    m_PipelineSetting.renderScale = scale;
    if (m_PipelineSetting.asset) m_PipelineSetting.asset->SetRenderScale(scale);
}

void RenderQualityManager::SetupMsaaQuality(int samples) {
    Log::Info("msaa抗锯齿 = {0}", samples);
    m_PipelineSetting.msaaCount = samples;
    if (m_PipelineSetting.asset) m_PipelineSetting.asset->samples = samples;
}

void RenderQualityManager::SetupSupportsHDR(bool enable) {
    m_PipelineSetting.supportHDR = enable;
    if (m_PipelineSetting.asset) m_PipelineSetting.asset->hdr = enable;
}

void RenderQualityManager::SetupShadowEnabled(bool enable) {
    m_PipelineSetting.supprotMainLightShadows = enable;
    if (m_PipelineSetting.asset) m_PipelineSetting.asset->mainLightShadows = enable;
}

void RenderQualityManager::SetupCustomDepthTexture(bool enable) {
    // PipelineSetup::Setup leaves this value out, so enabling the manager does not apply it; this
    // call does.
    m_PipelineSetting.supportCustomDepthTexture = enable;
    if (m_PipelineSetting.asset) m_PipelineSetting.asset->depthTexture = enable;
}

void RenderQualityManager::SetupGrabTexture(bool enable) {
    m_PipelineSetting.supportGrabTexture = enable;
    m_PipelineSetting.SwitchGrabStep();
}

void RenderQualityManager::StartZoom(float time, float focusPower) {
    // Two pulses at once would both write focusPower each frame. The stopped one skips its closing
    // reset, and the new one takes over.
    zoomRoutine.Stop();
    zoomRoutine = StartRoutine(Zoom(time, focusPower));
}

Routine RenderQualityManager::Zoom(float time, float focusPower) {
    ZoomPulse pulse(time, focusPower, Time::Delta());
    // With a time of 0.1 and frames of 0.04 seconds, the remainder runs 0.06, 0.02, -0.02, so
    // three values are applied. A time of 0 or less skips the loop.
    while (time > 0) {
        time -= Time::Delta();
        SetupZoomBlur(pulse.Next(time, focusPower));
        co_await NextFrame();
    }
    // At power 0 the override has no effect. The suffix matters: a plain 0 or 0.0 would be
    // ambiguous between the bool and float overloads.
    SetupZoomBlur(0.0f);
}

}  // namespace lumora
