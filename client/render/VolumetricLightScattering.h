#pragma once

#include <memory>

#include "client/render/ScreenOverrides.h"
#include "engine/pipeline/BorrowedTexture.h"
#include "engine/pipeline/Light.h"

namespace lumora {

struct VolumetricLightScatteringSettings {
    static void Describe(engine::TypeBuilder<VolumetricLightScatteringSettings>& type);

    int renderPassEvent = engine::RenderPosition::BeforePostProcessing;
    engine::Ref<engine::Material> occludersMaterial;
    engine::Ref<engine::Material> radialBlurMaterial;
    engine::Ref<engine::Material> blitMaterial;  ///< Combines the picture with "_VolumetricLightTex".
    int maxNumSamples = 20;                      ///< Reaches the blur only in the legacy mode.
};

/// How strongly shafts show, from 0 to 1: most when looking up into the sun, whose light goes along
/// `sunDirection`.
float ShaftFader(engine::Vec3 viewDirection, engine::Vec3 sunDirection, float fadeRange);

/// Redraws the shafts every few frames, or in the legacy mode in each, and lays them over every picture.
class LightScatteringPass : public engine::RenderPass {
public:
    explicit LightScatteringPass(const VolumetricLightScatteringSettings& settings) : _settings(settings) {}

    void Run(engine::CameraFrame& frame) override;
    void Finish(engine::CameraFrame& frame) override;
    /// Gives the held shafts back once a whole frame has gone by without them.
    void DropIdleShafts();

private:
    void DrawShafts(engine::CommandBuffer& commands, const engine::CameraFrame& frame,
                    const engine::Light& sun);
    void SetBlurValues(const engine::Camera& camera, const engine::Light& sun) const;

    const VolumetricLightScatteringSettings& _settings;
    engine::BorrowedTexture shafts;
    int _lastRenderFrameTime = 0;  ///< The frame number of the last redraw, by whichever camera.
    int lastUsedFrame = 0;
};

/// Light shafts from the atmosphere's sun, while the blended `VolumetricLight` is active.
class VolumetricLightScattering : public engine::RenderStep {
public:
    using Settings = VolumetricLightScatteringSettings;

    static void Describe(engine::TypeBuilder<VolumetricLightScattering>& type);

    const std::shared_ptr<Settings> _settings = std::make_shared<Settings>();

protected:
    void BuildPasses() override { _scriptablePass.position = _settings->renderPassEvent; }
    void AddPasses(engine::CameraFrame& frame) override;

private:
    LightScatteringPass _scriptablePass{*_settings};
};

}  // namespace lumora
