#pragma once

#include "engine/graphics/RenderTexture.h"

/// The reduced sizes that effects work at. No edge is ever below 1.
namespace lumora {

/// Edges are cut down to whole pixels. A divisor of 0 or less counts as 1.
engine::RenderTextureDescription DividedBy(engine::RenderTextureDescription description, float divisor);
/// Halves the edges `shift` times. A negative shift counts as 0.
engine::RenderTextureDescription ShiftedBy(engine::RenderTextureDescription description, int shift);

}  // namespace lumora
