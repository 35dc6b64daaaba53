#pragma once

#include <memory>

#include "client/render/FilteredRenderPass.h"

namespace lumora {

/// Draws its tags, and for the dialogue cameras the passes tagged "DialogOutLine" too.
class RenderOutLineObjectsPass : public FilteredRenderPass {
public:
    void Run(engine::CameraFrame& frame) override;
};

/// Draws the things of chosen layers again with their shaders' outline passes. The settings are read once.
class OutLineRenderFeature : public engine::RenderStep {
public:
    static constexpr const char* DefaultPassName = "OutLine";

    struct FilterSettings {
        static void Describe(engine::TypeBuilder<FilterSettings>& type);

        engine::LayerMask LayerMask = 0;
        std::vector<std::string> PassNames{DefaultPassName};
    };

    struct OutLineRenderSettings {
        static void Describe(engine::TypeBuilder<OutLineRenderSettings>& type);

        std::string passTag = "OutLineRenderFeature";  ///< The name that GPU debuggers show.
        int Event = engine::RenderPosition::AfterOpaques;
        FilterSettings filterSettings;
    };

    static void Describe(engine::TypeBuilder<OutLineRenderFeature>& type);

    const std::shared_ptr<OutLineRenderSettings> settings = std::make_shared<OutLineRenderSettings>();
    bool m_IncludeTransparent = false;

protected:
    void BuildPasses() override;
    void AddPasses(engine::CameraFrame& frame) override { frame.Enqueue(renderObjectsPass); }

private:
    RenderOutLineObjectsPass renderObjectsPass;
};

}  // namespace lumora
