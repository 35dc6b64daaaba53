#pragma once

#include <memory>

#include "client/render/CopySingleFrameColorPass.h"
#include "client/render/Downsampling.h"

namespace lumora {

/// Keeps a still picture of the scene as "_CameraSingleFrameTexture": taken while a camera has
/// `isCopySingleFrameColor`, and freed when one has `isCanDestorySFCRT`.
class CopySingleFrameColorFeature : public engine::RenderStep {
public:
    struct Settings {
        static void Describe(engine::TypeBuilder<Settings>& type);

        int passEvent = engine::RenderPosition::AfterTransparents;
        Downsampling downsamplingMethod =
            Downsampling::None;  ///< Files hold it; the copy is always full size.
        engine::Ref<engine::Material> blitMaterial;
    };

    static void Describe(engine::TypeBuilder<CopySingleFrameColorFeature>& type);

    const std::shared_ptr<Settings> m__Sttings = std::make_shared<Settings>();  ///< Files spell it so.

protected:
    void BuildPasses() override;
    void AddPasses(engine::CameraFrame& frame) override;

private:
    CopySingleFrameColorPass m_CopySingleFrameColorPass;
    KeptTexture m_SingleFrameColorRT{"SingleFrameColorRT"};
};

}  // namespace lumora
