#pragma once

#include "engine/particles/Ribbon.h"
#include "engine/pipeline/Renderer.h"

namespace engine {

/// A renderer of flat geometry that is built anew to face each camera. It casts no shadows unless told to.
class FacingRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<FacingRenderer>& type);

    FacingRenderer() { shadowCasting = ShadowCasting::Off; }

    /// Replaces the content of `mesh` by what `camera` would see, whether or not the renderer is enabled.
    void BakeMesh(Mesh& mesh, const Camera& camera) const;
    /// From the space of a baked mesh.
    virtual Mat4 MeshToWorld() const = 0;

    void AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) override;

protected:
    void OnDestroy() override;

    virtual void AppendGeometry(MeshData& mesh, const Viewpoint& viewpoint) const = 0;
    /// The camera in the space of a baked mesh.
    Viewpoint ViewpointOf(const Camera& camera) const;

private:
    Ref<Mesh> drawnMesh;
};

}  // namespace engine
