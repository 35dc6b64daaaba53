#pragma once

namespace lumora {

/// Registers the event ids, the scripts' agent and the relay components.
void RegisterEventTypes();

}  // namespace lumora
