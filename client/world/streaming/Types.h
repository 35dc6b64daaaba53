#pragma once

namespace lumora {

/// Registers the chunk streaming, and the types of the libraries below.
void RegisterStreamingTypes();

}  // namespace lumora
