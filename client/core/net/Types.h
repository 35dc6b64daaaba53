#pragma once

namespace lumora {

/// Registers the socket client and its message buffer.
void RegisterGameSocketTypes();

}  // namespace lumora
