#pragma once

namespace lumora {

/// Registers the level markers and the detail levels, and the types of the libraries below.
void RegisterMarkerTypes();

}  // namespace lumora
