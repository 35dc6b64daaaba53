#pragma once

#include "client/render/CustomGrabPassFeature.h"
#include "client/render/ScreenOverrides.h"
#include "engine/pipeline/PipelineSettings.h"
#include "engine/pipeline/PostEffects.h"

/// The settings groups of `RenderQualityManager`: plain values, each with a handle to what it switches.
namespace lumora {

class RenderQualityManager;

class IRenderSetup {
public:
    virtual ~IRenderSetup() = default;

    /// Writes the values into the target; nothing while there is none.
    virtual void Setup() = 0;
    /// Brings the tuning values back to their defaults, in the groups that have any.
    virtual void Reset() {}
    /// Binds the group to its target. A profile that lacks the override gets one.
    virtual void Configure(RenderQualityManager& manager) = 0;

    bool enabled = true;
};

struct BloomSetup : IRenderSetup {
    static void Describe(engine::TypeBuilder<BloomSetup>& type);

    void Setup() override;
    void Configure(RenderQualityManager& manager) override;

    engine::BloomQuality mode = engine::BloomQuality::High;
    engine::Ref<engine::Bloom> bloom;
};

struct TonemappingSetup : IRenderSetup {
    static void Describe(engine::TypeBuilder<TonemappingSetup>& type);

    void Setup() override;
    void Configure(RenderQualityManager& manager) override;

    engine::Ref<engine::Tonemapping> tonemapping;
};

struct ColorAdjustmentsSetup : IRenderSetup {
    static void Describe(engine::TypeBuilder<ColorAdjustmentsSetup>& type);

    void Setup() override;
    void Configure(RenderQualityManager& manager) override;

    engine::Ref<engine::ColorAdjustments> colorAdjustments;
};

struct ZoomBlurSetup : IRenderSetup {
    static void Describe(engine::TypeBuilder<ZoomBlurSetup>& type);

    void Setup() override;
    void Reset() override;
    void Configure(RenderQualityManager& manager) override;

    float focusPower = 0;
    int focusDetail = 5;
    int downSample = 1;
    engine::Ref<ZoomBlur> zoomBlur;
};

struct VolumetricLightSetup : IRenderSetup {
    static void Describe(engine::TypeBuilder<VolumetricLightSetup>& type);

    void Setup() override;
    void Configure(RenderQualityManager& manager) override;

    engine::Ref<VolumetricLight> volumetricLight;
};

/// Each level doubles the edge of the shadow map, from 512 pixels.
enum class ShadowResolutionLevel { Low, Medium, High, VeryHigh };

/// `enabled` and `supportOutline` switch nothing here; only the scripts read them.
struct PipelineSetup : IRenderSetup {
    static void Describe(engine::TypeBuilder<PipelineSetup>& type);

    /// Writes all but the depth texture switch.
    void Setup() override;
    void Reset() override;
    void Configure(RenderQualityManager& manager) override;

    int ShadowMapEdge() const;
    void SwitchGrabStep();

    ShadowResolutionLevel shadowResolution = ShadowResolutionLevel::High;
    float renderScale = 1;
    int msaaCount = 1;
    bool supportHDR = true;
    bool supprotMainLightShadows = true;  ///< Scripts spell it so.
    bool supportOutline = true;
    bool supportGrabTexture = true;
    bool supportCustomDepthTexture = true;
    engine::Ref<engine::PipelineSettings> asset;
    engine::Ref<CustomGrabPassFeature> grabPassFeature;
};

}  // namespace lumora
