#pragma once

#include "engine/pipeline/Renderer.h"

namespace lumora {

/// Writes shader values for one renderer through its property block, so that animated effects go on sharing
/// their materials.
class MaterialUniforms {
public:
    /// "_MainTex_ST"
    static engine::ShaderName MainTexSTID();

    /// Keeps the other values of the renderer's block.
    static void SetMainTextureWindow(engine::Renderer& renderer, engine::Vec2 scale, engine::Vec2 offset);
};

}  // namespace lumora
