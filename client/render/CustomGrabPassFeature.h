#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/render/Downsampling.h"
#include "client/render/FilteredRenderPass.h"

namespace lumora {

/// Copies the camera's colour into "_CameraOpaqueTexture" for the rest of the camera's frame.
class GrabPass : public engine::RenderPass {
public:
    static constexpr const char* PASS_NAME = "CustomGrabPass";

    Downsampling downsamplingMethod = Downsampling::None;
    engine::Ref<engine::Material> blitMaterial;

    void Run(engine::CameraFrame& frame) override;
    void Finish(engine::CameraFrame& frame) override;

private:
    engine::RenderTextureDescription DescriptionFor(const engine::CameraFrame& frame) const;
};

/// For cameras with `grabScreen`: grabs what has been drawn, and then draws the materials that show it.
class CustomGrabPassFeature : public engine::RenderStep {
public:
    struct Settings {
        static void Describe(engine::TypeBuilder<Settings>& type);

        int passEvent = engine::RenderPosition::AfterTransparents;
        Downsampling downsamplingMethod = Downsampling::None;
        std::vector<std::string> shaderTagStrings{"UseColorTexture"};
        engine::Ref<engine::Material> blitMaterial;
    };

    static void Describe(engine::TypeBuilder<CustomGrabPassFeature>& type);

    const std::shared_ptr<Settings> _settings = std::make_shared<Settings>();

protected:
    void BuildPasses() override;
    void AddPasses(engine::CameraFrame& frame) override;

private:
    GrabPass _grabPass;
    FilteredRenderPass _renderPass;
};

}  // namespace lumora
