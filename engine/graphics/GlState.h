#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/graphics/RenderState.h"

/// Fixed-function GL calls for this folder's own use. Every draw sets all that it depends on, so nothing is
/// restored.
namespace engine::gl {

void Apply(const RenderState& state, bool swapFaces);
void SetViewport(const Rect& pixels);
void SetScissor(const std::optional<Rect>& pixels);
/// Clears the bound frame buffer within the scissor.
void Clear(const std::optional<Color>& color, bool depthAndStencil);
void CopyFramebuffer(unsigned source, unsigned destination, int width, int height, unsigned bufferBits);

}  // namespace engine::gl
