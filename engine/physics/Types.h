#pragma once

namespace engine {

/// Registers the colliders and the ray casts, and the types of the libraries below.
void RegisterPhysicsTypes();

}  // namespace engine
