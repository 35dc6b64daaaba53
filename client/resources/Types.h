#pragma once

namespace lumora {

/// Registers the bundle manager, the updater and the downloaders.
void RegisterResourcesTypes();

}  // namespace lumora
