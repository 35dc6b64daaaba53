#pragma once

#include "engine/base/Random.h"
#include "engine/particles/ParticleSettings.h"

namespace engine {

struct MeshData;

/// Where a particle starts and which way it flies, in the emitter's space. `mesh` is that of a mesh shape;
/// without one such a shape is a point.
Ray PickStart(const ParticleShape& shape, const MeshData* mesh, Random& random);

}  // namespace engine
