#pragma once

#include "engine/pipeline/CameraFrame.h"

namespace lumora {

/// How often the flash halves the picture's size.
enum class TexQuality { High, Middle, Low };

/// Draws the screen through a flash material while `m_Fade` is above 0.
class WhiteBlackFlashFeature : public engine::RenderStep, private engine::RenderPass {
public:
    static void Describe(engine::TypeBuilder<WhiteBlackFlashFeature>& type);

    int m_RenderPassEvent = engine::RenderPosition::BeforePostProcessing;
    engine::Ref<engine::Material> m_Material;
    TexQuality m_Quality = TexQuality::Low;
    float m_Fade = 1;

protected:
    void BuildPasses() override { position = m_RenderPassEvent; }
    void AddPasses(engine::CameraFrame& frame) override;

private:
    void Run(engine::CameraFrame& frame) override;
};

}  // namespace lumora
