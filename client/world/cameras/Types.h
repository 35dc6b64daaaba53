#pragma once

namespace lumora {

/// Registers the game's cameras, and the types of the libraries below.
void RegisterCameraTypes();

}  // namespace lumora
