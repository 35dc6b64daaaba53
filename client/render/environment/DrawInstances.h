#pragma once

#include <span>

#include "engine/pipeline/Drawable.h"

namespace lumora {

/// Has the cameras draw the instances in this frame. The placement's bounds are worked out here. Does nothing
/// without a mesh, a material or instances.
void DrawInstances(const engine::DrawCall& call, std::span<const engine::Mat4> instances,
                   engine::Placement placement);

}  // namespace lumora
