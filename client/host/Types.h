#pragma once

namespace lumora {

/// Registers every type and asset kind that a game can use. The client and the packer both begin with it.
void RegisterGameTypes();

}  // namespace lumora
