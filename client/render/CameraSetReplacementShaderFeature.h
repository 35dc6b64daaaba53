#pragma once

#include <memory>

#include "client/render/FilteredRenderPass.h"

namespace lumora {

/// Draws all opaque things again with one material. The settings are read once.
class CameraSetReplacementShaderFeature : public engine::RenderStep {
public:
    struct CameraSetReplacementShaderSettings {
        static void Describe(engine::TypeBuilder<CameraSetReplacementShaderSettings>& type);

        std::string passTag = "CameraSetReplacementShaderFeature";  ///< The name that GPU debuggers show.
        int Event = engine::RenderPosition::AfterOpaques;
        engine::Ref<engine::Material> overrideMat;
    };
    using Settings = CameraSetReplacementShaderSettings;

    static void Describe(engine::TypeBuilder<CameraSetReplacementShaderFeature>& type);

    const std::shared_ptr<Settings> setting = std::make_shared<Settings>();

protected:
    void BuildPasses() override;
    void AddPasses(engine::CameraFrame& frame) override { frame.Enqueue(m_pass); }

private:
    FilteredRenderPass m_pass;
};

}  // namespace lumora
