#pragma once

namespace lumora {

/// Registers the client's UI components, after those of the engine's toolkit.
void RegisterClientUiTypes();

}  // namespace lumora
