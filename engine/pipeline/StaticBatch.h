#pragma once

#include <span>
#include <vector>

#include "engine/pipeline/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Draws, from one merged mesh, mesh renderers that share a material and their settings. They can still be
/// hidden, destroyed or given another material, but they no longer move, except along with the batch's
/// object. While the batch is disabled they draw themselves again.
class StaticBatch : public Component, public Drawable {
public:
    static void Describe(TypeBuilder<StaticBatch>& type);

    /// Merges the mesh renderers on these objects, and puts the batches on `root`, or on a new object for
    /// none.
    static void Combine(std::span<const Ref<SceneObject>> objects, Ref<SceneObject> root);
    /// The same for all active objects from `root` down.
    static void CombineBelow(SceneObject& root);

    Placement GetPlacement() const override;
    void AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) override;

protected:
    void OnEnable() override { TakeOver(true); }
    void OnDisable() override { TakeOver(false); }
    void OnDestroy() override { DestroyIfAlive(mesh); }

private:
    /// What one of a renderer's materials draws.
    struct Member {
        Ref<MeshRenderer> renderer;
        int slot = 0;
        Submesh indices;
    };

    static bool AreAlike(const Member& first, const Member& second);
    void Merge(std::vector<Member> alike);
    void TakeOver(bool batched);

    std::vector<Member> members;
    Ref<Mesh> mesh;
    Placement placement;
};

}  // namespace engine
