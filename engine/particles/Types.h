#pragma once

namespace engine {

/// Registers particle systems, trails and lines (docs/effects.md).
void RegisterParticleTypes();

}  // namespace engine
