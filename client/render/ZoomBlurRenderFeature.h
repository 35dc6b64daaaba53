#pragma once

#include <memory>

#include "client/render/ReducedScreenPass.h"

namespace lumora {

struct ZoomBlurRenderSetting {
    static void Describe(engine::TypeBuilder<ZoomBlurRenderSetting>& type);

    int renderPassEvent = engine::RenderPosition::BeforePostProcessing;
    engine::Ref<engine::Material> material;
    engine::Ref<engine::Material> bloomMaterial;  ///< Optional, with two passes.
    int bloomStep = 1;
    float centerRaduis = 0.25f;  ///< Scripts and shaders spell it so.
    int downSample = 1;          ///< How often the size is halved.
};

class ZoomBlurPass : public ReducedScreenPass {
public:
    explicit ZoomBlurPass(const ZoomBlurRenderSetting& settings) : m_settings(settings) {}

    void Run(engine::CameraFrame& frame) override;

private:
    void SetFocus(engine::Material& material) const;

    const ZoomBlurRenderSetting& m_settings;
};

/// Blurs the screen towards a point while the blended `ZoomBlur` is active.
class ZoomBlurRenderFeature : public engine::RenderStep {
public:
    static void Describe(engine::TypeBuilder<ZoomBlurRenderFeature>& type);

    const std::shared_ptr<ZoomBlurRenderSetting> settings = std::make_shared<ZoomBlurRenderSetting>();

protected:
    void BuildPasses() override { zoomBlurPass.position = settings->renderPassEvent; }
    void AddPasses(engine::CameraFrame& frame) override;

private:
    ZoomBlurPass zoomBlurPass{*settings};
};

}  // namespace lumora
