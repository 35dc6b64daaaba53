#pragma once

namespace lumora {

/// Registers the ciphers and the routine host.
void RegisterUtilTypes();

}  // namespace lumora
