#pragma once

namespace engine {

/// Registers the types, asset kinds and built-in shaders of this folder, and the drawing of each frame.
void RegisterPipelineTypes();

}  // namespace engine
