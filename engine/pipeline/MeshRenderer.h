#pragma once

#include "engine/pipeline/Renderer.h"

namespace engine {

/// Draws a mesh where its object is. It holds the mesh itself: there is no separate mesh filter.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Ref<Mesh> sharedMesh;
    /// Set while a static batch draws in this renderer's place.
    bool isBatched = false;

    /// Replaces the shared mesh by a copy that only this renderer uses, unless that was done before. The copy
    /// is destroyed with the renderer. None without a mesh.
    Ref<Mesh> OwnMesh();

    Bounds WorldBounds() const override;
    void Prefetch(int stage) const override;
    void AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) override;

protected:
    void OnDestroy() override;

private:
    Ref<Mesh> meshCopy;
};

}  // namespace engine
