#pragma once

#include "engine/pipeline/RenderStep.h"

namespace lumora {

/// Draws the benders, after all else, for each camera of its renderer. Only the bend camera should use that
/// renderer.
class DrawGrassBenders : public engine::RenderStep {
public:
    static void Describe(engine::TypeBuilder<DrawGrassBenders>& type);

    /// The name of the pipeline renderer that carries this step.
    static constexpr const char* AssetName = "GrassBendRenderer";

protected:
    void BuildPasses() override { m_ScriptablePass.position = engine::RenderPosition::AfterRendering; }
    void AddPasses(engine::CameraFrame& frame) override;

private:
    class Pass : public engine::RenderPass {
    public:
        void Run(engine::CameraFrame& frame) override;
    };

    Pass m_ScriptablePass;
};

}  // namespace lumora
