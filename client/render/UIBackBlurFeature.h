#pragma once

#include <memory>

#include "client/render/CopySingleFrameColorPass.h"

namespace lumora {

/// Blurs a texture in place, through a work texture, and publishes it as "_UIBackBlurTexture".
class UIBackBlurPass : public engine::RenderPass {
public:
    engine::Ref<engine::Material> m_UIBackBlurMaterial;

    void Setup(engine::Ref<engine::RenderTexture> blurred, engine::Ref<engine::RenderTexture> work);
    void Run(engine::CameraFrame& frame) override;

private:
    engine::Ref<engine::RenderTexture> source;
    engine::Ref<engine::RenderTexture> destination;
};

/// Keeps a small, blurred picture of the scene for full-screen UI to show behind itself. It is taken before a
/// camera with a `UIBackBlurType` draws anything, so that camera is the overlay that draws the UI.
class UIBackBlurFeature : public engine::RenderStep {
public:
    struct Settings {
        static void Describe(engine::TypeBuilder<Settings>& type);

        int downsampling = 16;
        engine::Ref<engine::Material> blitMaterial;
        engine::Ref<engine::Material> blurMaterial;  ///< With two passes.
    };

    static void Describe(engine::TypeBuilder<UIBackBlurFeature>& type);

    const std::shared_ptr<Settings> settings = std::make_shared<Settings>();

protected:
    void BuildPasses() override;
    void AddPasses(engine::CameraFrame& frame) override;

private:
    CopySingleFrameColorPass m_CopySingleFrameColorPass;
    UIBackBlurPass m_UIBackBlurPass;
    KeptTexture m_SingleFrameColorRT{"BlurSingleFrameColorRT"};
    KeptTexture m_uiBackBlurRT0{"UIBackBlurRT0"};
};

}  // namespace lumora
