/*
 * Rebuilds one mesh for each camera that asks for drawings. The camera becomes a viewpoint in the
 * mesh's space, the derived class appends its geometry for it, and the mesh is handed on unless it
 * has no vertices. The mesh is cleared and refilled each time, so it holds the geometry of the
 * latest camera.
 */
#include "engine/particles/FacingRenderer.h"

#include "engine/pipeline/Camera.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void FacingRenderer::Describe(TypeBuilder<FacingRenderer>& type) {
    type.Base<Renderer>().Method("BakeMesh", &FacingRenderer::BakeMesh);
}

void FacingRenderer::BakeMesh(Mesh& mesh, const Camera& camera) const {
    MeshData& data = mesh.Edit();
    data.Clear();
    AppendGeometry(data, ViewpointOf(camera));
}

void FacingRenderer::AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) {
    if (!drawnMesh) drawnMesh = Create<Mesh>();
    BakeMesh(*drawnMesh, camera);
    if (drawnMesh->VertexCount() > 0) AddMesh(drawnMesh, MeshToWorld(), drawings);
}

void FacingRenderer::OnDestroy() {
    DestroyIfAlive(drawnMesh);
    Renderer::OnDestroy();
}

/// Read from the view matrix, since a reflection camera has its mirror there and not in its transform.
Viewpoint FacingRenderer::ViewpointOf(const Camera& camera) const {
    const Mat4 eye = glm::inverse(camera.ViewMatrix());
    // A camera looks along the negative z of its own axes, hence the minus on the third column.
    const Viewpoint inWorld{Vec3(eye[3]), Vec3(eye[0]), Vec3(eye[1]), -Vec3(eye[2]), camera.orthographic};
    return inWorld.Within(MeshToWorld());
}

}  // namespace engine
