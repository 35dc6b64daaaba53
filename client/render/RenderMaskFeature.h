#pragma once

#include <memory>

#include "engine/pipeline/CameraFrame.h"

namespace lumora {

/// The edge of the mask in pixels. Files spell the names so.
enum class DistortionTextureResolution { LOW = 128, MEDIUM = 256, HEIGHT = 512, VERYHEIGHT = 1024 };

struct RenderMaskSetting {
    static void Describe(engine::TypeBuilder<RenderMaskSetting>& type);

    int Event = engine::RenderPosition::AfterTransparents;
    engine::LayerMask DistortionLayerMask = 0;
    engine::LayerMask OtherLayerMask = 0;
    engine::Ref<engine::Material> MaterialBlack;
    engine::Ref<engine::Material> MaterialWhite;
    DistortionTextureResolution Resolution = DistortionTextureResolution::LOW;
};

/// Draws "_MaskSoildColor", which shaders spell so, for the rest of the camera's frame.
class RenderMaskRenderPass : public engine::RenderPass {
public:
    RenderMaskSetting m_Setting;

    void Run(engine::CameraFrame& frame) override;
    void Finish(engine::CameraFrame& frame) override;
};

/// Tells the distortion where it may distort: the mask is white over the transparent objects of the
/// distortion layers, unless an opaque object of the other layers is nearer.
class RenderMaskFeature : public engine::RenderStep {
public:
    static void Describe(engine::TypeBuilder<RenderMaskFeature>& type);

    const std::shared_ptr<RenderMaskSetting> Setting = std::make_shared<RenderMaskSetting>();

protected:
    void BuildPasses() override;
    void AddPasses(engine::CameraFrame& frame) override;

private:
    RenderMaskRenderPass m_ScriptableMaskRenderPass;
};

}  // namespace lumora
