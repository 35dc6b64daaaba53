#pragma once

#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/Ribbon.h"

namespace engine {

enum class ParticleFacing {
    Camera,
    Stretched,  ///< Towards the camera, and drawn out along its motion.
    Level,      ///< Lying in x and z of the simulation's space.
};

struct ParticleLook {
    ParticleFacing facing = ParticleFacing::Camera;
    float lengthScale = 2;  ///< How many times its size a stretched particle is long.
    float sizeScale = 1;
};

/// Take the memory for up to a thousand particles at once, so that a show with a few more than the last
/// allocates nothing.
void ReserveForParticles(MeshData& mesh, int particles);
void ReserveForParticleTrails(MeshData& mesh, int particles);

/// Adds a square for each particle, in the simulation's space, with its colour and the whole texture.
void AppendParticles(MeshData& mesh, std::span<const Particle> particles, const ParticleLook& look,
                     const Viewpoint& viewpoint);

/// Adds a ribbon for each particle that has moved, as wide as its size times `widthScale`.
void AppendParticleTrails(MeshData& mesh, const ParticleSimulation& simulation, float widthScale,
                          const Viewpoint& viewpoint);

/// A box that holds what those two add, from any viewpoint.
Bounds MeasureParticles(const ParticleSimulation& simulation, const ParticleLook& look);

}  // namespace engine
