/*
 * Declares a screen ripple as a render step and the pass it owns: the step holds the stored
 * settings and hands them to the pass, which draws with them when enqueued.
 */
#pragma once

#include <memory>

#include "client/render/ReducedScreenPass.h"

namespace lumora {

class WaterWavePass : public ReducedScreenPass {
public:
    // Copied from the settings in BuildPasses; without it, Run draws nothing.
    engine::Ref<engine::Material> waterWaveMaterial;

    void Run(engine::CameraFrame& frame) override;
};

/// Distorts the screen with a spreading ring while the blended `WaterWave` is active.
class WaterWaveRenderFeature : public engine::RenderStep {
public:
    struct RenderSetting {
        static void Describe(engine::TypeBuilder<RenderSetting>& type);

        int renderPassEvent = engine::RenderPosition::BeforePostProcessing;
        engine::Ref<engine::Material> material;
    };

    static void Describe(engine::TypeBuilder<WaterWaveRenderFeature>& type);

    const std::shared_ptr<RenderSetting> settings = std::make_shared<RenderSetting>();

protected:
    void BuildPasses() override;
    void AddPasses(engine::CameraFrame& frame) override;

private:
    WaterWavePass waterWavePass;
};

}  // namespace lumora
