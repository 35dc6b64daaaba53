/*
 * Draws one mesh at its object's transform, and can swap a shared mesh for a private copy. The
 * copy is remembered apart from the mesh in use, which tells whether a copy is needed and what to
 * destroy at the end.
 */
#include "engine/pipeline/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("sharedMesh", &MeshRenderer::sharedMesh, Stored | Scripted)
        .Field("isBatched", &MeshRenderer::isBatched, Scripted | ReadOnly)
        .Property("ownMesh", &MeshRenderer::OwnMesh);
}

Ref<Mesh> MeshRenderer::OwnMesh() {
    // Equal refs mean the copy is already in use. If another mesh was assigned since, the old copy
    // is destroyed and the new mesh copied.
    if (sharedMesh && sharedMesh != meshCopy) {
        DestroyIfAlive(meshCopy);
        sharedMesh = meshCopy = sharedMesh->Copy();
    }
    return sharedMesh;
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = sharedMesh ? sharedMesh->LocalBounds() : Bounds();
    return local.Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Prefetch(int stage) const {
    Renderer::Prefetch(stage);
    if (stage == PrefetchStages - 1) PrefetchBytes(&sharedMesh, sizeof(sharedMesh));
}

void MeshRenderer::AddDrawings(const Camera&, std::vector<Drawing>& drawings) {
    // A batched renderer still reports its placement but adds no drawings, or its mesh would be
    // drawn twice.
    if (!isBatched) AddMesh(sharedMesh, GetTransform().LocalToWorld(), drawings);
}

void MeshRenderer::OnDestroy() {
    Renderer::OnDestroy();
    // Only the copy is destroyed; a shared mesh may have other users.
    DestroyIfAlive(meshCopy);
}

}  // namespace engine
