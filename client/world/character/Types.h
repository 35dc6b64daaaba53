#pragma once

namespace lumora {

/// Registers the controllers of the preview scenes, and the types of the libraries below.
void RegisterCharacterTypes();

}  // namespace lumora
