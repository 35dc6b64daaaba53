#pragma once

namespace lumora {

/// Registers the render steps, the screen effects and the quality manager.
void RegisterRenderTypes();

}  // namespace lumora
