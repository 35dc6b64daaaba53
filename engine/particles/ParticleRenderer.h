#pragma once

#include "engine/particles/FacingRenderer.h"
#include "engine/particles/ParticleGeometry.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

/// Draws the particle system of its object. Baked meshes are in that system's simulation space.
class ParticleRenderer : public FacingRenderer {
public:
    static void Describe(TypeBuilder<ParticleRenderer>& type);

    ParticleFacing facing = ParticleFacing::Camera;
    float lengthScale = 2;        ///< How many times its size a stretched particle is long.
    Ref<Material> trailMaterial;  ///< Without one the particles' trails are not drawn.

    /// As `BakeMesh`, for the particles' trails.
    void BakeTrailsMesh(Mesh& mesh, const Camera& camera) const;

    Mat4 MeshToWorld() const override;
    /// Holds the emitter too, so that a system without particles can still come into view.
    Bounds WorldBounds() const override;
    void AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) override;

protected:
    void OnDestroy() override;
    void AppendGeometry(MeshData& mesh, const Viewpoint& viewpoint) const override;

private:
    const ParticleSystem* System() const;
    ParticleLook LookOf(const ParticleSystem& source) const;

    mutable Ref<ParticleSystem> system;
    Ref<Mesh> trailsMesh;
};

}  // namespace engine
