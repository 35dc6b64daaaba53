#pragma once

namespace engine {

/// Registers the navigation mesh with its agents, obstacles and links, and the types of the libraries below.
void RegisterNavigationTypes();

}  // namespace engine
