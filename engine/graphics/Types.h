#pragma once

namespace engine {

/// Registers the types, asset kinds and built-in shaders of this folder, and its end of the frame.
void RegisterGraphicsTypes();

}  // namespace engine
