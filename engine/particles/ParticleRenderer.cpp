/*
 * Draws the particle system of the same object, first as squares through the base class and then,
 * given a trail material, as a second mesh of ribbons. Both meshes are filled from the system's
 * current simulation for the camera at hand, and share one matrix to the world. Without a system
 * nothing is appended, and the bounds stay at the object's position.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/pipeline/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ParticleRenderer::Describe(TypeBuilder<ParticleRenderer>& type) {
    type.Base<FacingRenderer>()
        .Field("facing", &ParticleRenderer::facing, Stored | Scripted)
        .Field("lengthScale", &ParticleRenderer::lengthScale, Stored | Scripted)
        .Field("trailMaterial", &ParticleRenderer::trailMaterial, Stored | Scripted)
        .Method("BakeTrailsMesh", &ParticleRenderer::BakeTrailsMesh);
}

void ParticleRenderer::BakeTrailsMesh(Mesh& mesh, const Camera& camera) const {
    MeshData& data = mesh.Edit();
    data.Clear();
    if (const ParticleSystem* source = System()) {
        const float widthScale = source->trails.width * LookOf(*source).sizeScale;
        ReserveForParticleTrails(data, source->Simulation().Capacity());
        AppendParticleTrails(data, source->Simulation(), widthScale, ViewpointOf(camera));
    }
}

Mat4 ParticleRenderer::MeshToWorld() const {
    const ParticleSystem* source = System();
    return source ? source->SimulationToWorld() : Mat4();
}

Bounds ParticleRenderer::WorldBounds() const {
    Bounds bounds{GetTransform().Position()};
    if (const ParticleSystem* source = System(); source && source->ParticleCount() > 0) {
        bounds.Include(MeasureParticles(source->Simulation(), LookOf(*source)).Transformed(MeshToWorld()));
    }
    return bounds;
}

void ParticleRenderer::AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) {
    FacingRenderer::AddDrawings(camera, drawings);
    if (!trailMaterial) return;
    if (!trailsMesh) trailsMesh = Create<Mesh>();
    BakeTrailsMesh(*trailsMesh, camera);
    if (trailsMesh->VertexCount() == 0) return;
    drawings.push_back(
        {{.mesh = trailsMesh, .material = trailMaterial, .properties = &properties}, MeshToWorld()});
}

void ParticleRenderer::OnDestroy() {
    // Only the mesh made here is destroyed. The trail material was assigned from elsewhere and is
    // left alone.
    DestroyIfAlive(trailsMesh);
    FacingRenderer::OnDestroy();
}

void ParticleRenderer::AppendGeometry(MeshData& mesh, const Viewpoint& viewpoint) const {
    if (const ParticleSystem* source = System()) {
        ReserveForParticles(mesh, source->Simulation().Capacity());
        AppendParticles(mesh, source->Simulation().Particles(), LookOf(*source), viewpoint);
    }
}

const ParticleSystem* ParticleRenderer::System() const {
    // The lookup repeats while the reference is empty, so a system that is added later is still
    // found.
    if (!system) system = Owner().GetComponent<ParticleSystem>();
    return system.Get();
}

ParticleLook ParticleRenderer::LookOf(const ParticleSystem& source) const {
    // In world space the emitter's matrix reaches positions and velocities but not sizes, so its x
    // scale is passed on here: a size of 0.5 at a scale of 2 is drawn as 1. In local space the
    // factor stays 1.
    const bool inWorld = source.main.simulationSpace == ParticleSpace::World;
    return {facing, lengthScale, inWorld ? source.GetEmitter().scale.x : 1};
}

}  // namespace engine
