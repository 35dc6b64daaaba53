#pragma once

#include <memory>

#include "engine/pipeline/CameraFrame.h"

namespace lumora {

/// Redraws the camera's colour through a material.
class AirDistortionRenderPass : public engine::RenderPass {
public:
    engine::Ref<engine::Material> blitMaterial;

    void Run(engine::CameraFrame& frame) override;
};

/// Distorts the main camera's picture while a `DistortionObj` is on its layer, or always when full screen.
class AirDistortionFeature : public engine::RenderStep {
public:
    struct Settings {
        static void Describe(engine::TypeBuilder<Settings>& type);

        int Event = engine::RenderPosition::AfterOpaques;
        engine::Ref<engine::Material> AirDistortionMaterial;  ///< Only the scripts read it.
    };

    static void Describe(engine::TypeBuilder<AirDistortionFeature>& type);

    const std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    bool isFullScreen = false;
    engine::Ref<engine::Material> blitMat;  ///< The scripts provide it.

    /// Also switches the keyword "_FULLSCREEN" of `blitMat`.
    void ChangeIsFullScreen(bool fullScreen);

protected:
    void BuildPasses() override;
    void AddPasses(engine::CameraFrame& frame) override;

private:
    AirDistortionRenderPass _airDistortionRenderPass;
};

}  // namespace lumora
