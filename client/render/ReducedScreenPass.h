#pragma once

#include "engine/pipeline/CameraFrame.h"

namespace lumora {

/// A pass that reworks the camera's colour at a reduced size, in temporaries that last for the camera's
/// frame.
class ReducedScreenPass : public engine::RenderPass {
public:
    void Finish(engine::CameraFrame& frame) override;

protected:
    static constexpr const char* FirstTemporary = "_TempTargetZoomBlur";
    static constexpr const char* SecondTemporary = "_TempTargetZoomBlur1";

    /// Logs an error when there is none.
    static bool HasMaterial(engine::Ref<engine::Material> material);
    /// The camera's size in pixels, whatever the render scale, halved `shift` times.
    static engine::RenderTextureDescription Reduced(const engine::CameraFrame& frame, int shift);
};

}  // namespace lumora
