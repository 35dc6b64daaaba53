#pragma once

#include "client/render/RenderSetups.h"

namespace lumora {

/// The scripts' quality switches. It binds its groups when it is enabled: to the shared profile of the main
/// camera's volume, and to the pipeline's settings. A call whose target is missing only stores its value.
class RenderQualityManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RenderQualityManager>& type);

    /// Made at first use, on an object that outlasts scenes.
    static RenderQualityManager& Instance();

    bool UpdateByEditor = false;  ///< Only the scripts read it.
    /// Assigning a group applies nothing by itself.
    BloomSetup m_BloomSetting;
    TonemappingSetup m_ToneMappingSetting;
    ColorAdjustmentsSetup m_ColorAdjustmentsSetting;
    ZoomBlurSetup m_ZoomBlurSetting;
    VolumetricLightSetup m_VolumetricLightSetting;
    PipelineSetup m_PipelineSetting;

    /// Each of these is looked for until it is found, and then kept for as long as it lives.
    engine::Ref<engine::Volume> GetGlobalVolume();
    engine::Ref<engine::VolumeProfile> GetVolumeProfile();
    engine::Ref<engine::PipelineSettings> GetGlobalPipelineAsset();
    /// Groups that are bound keep their overrides.
    void SetVolumeProfile(engine::Ref<engine::VolumeProfile> profile) { m_VolumeProfile = profile; }

    void SetupVolumetricLight(bool enable);
    void SetupBloom(bool enable, int mode);
    void SetupToneMapping(bool enable);
    void SetupColorAdjustments(bool enable);
    void SetupZoomBlur(bool enable);
    void SetupZoomBlur(float focusPower);
    void SetupZoomBlur(bool enable, float focusPower, int focusDetail, int downSample);
    void SetupShadowResolution(int level);
    void SetupRenderScale(float scale);
    void SetupMsaaQuality(int samples);
    void SetupSupportsHDR(bool enable);
    void SetupShadowEnabled(bool enable);
    void SetupCustomDepthTexture(bool enable);
    void SetupGrabTexture(bool enable);

    /// Lets the zoom blur rise to `focusPower` and fall again within `time` seconds, in place of any running
    /// pulse.
    void StartZoom(float time, float focusPower);
    /// Does nothing; scripts still call it.
    void SetForwardRenderer(int /*index*/) {}

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine Zoom(float time, float focusPower);

    static inline engine::Ref<RenderQualityManager> m_instance;

    engine::Ref<engine::Volume> m_Volume;
    engine::Ref<engine::VolumeProfile> m_VolumeProfile;
    engine::Ref<engine::PipelineSettings> m_PipelineAsset;
    engine::RoutineHandle zoomRoutine;
};

}  // namespace lumora
