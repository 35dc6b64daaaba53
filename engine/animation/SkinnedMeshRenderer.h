#pragma once

#include "engine/pipeline/Renderer.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Draws a mesh as its bones bend it. The bending is done on the CPU, once for each pose that is drawn, so
/// every shader and every pass draws a skinned mesh like any other.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    Ref<Mesh> sharedMesh;
    /// In the order of the mesh's bind poses. They may belong to any hierarchy.
    std::vector<Ref<Transform>> bones;
    /// What a missing bone would move goes along with this one of the `bones`, or else with the object.
    Ref<Transform> rootBone;

    /// Replaces the content of `mesh` by the current pose, scale included: drawn at the object's position and
    /// rotation with a scale of 1, it covers this renderer.
    void BakeMesh(Mesh& mesh) const;

    Bounds WorldBounds() const override;
    void AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) override;

protected:
    void OnDestroy() override;

private:
    Mat4 BakedToWorld() const;
    /// From the mesh at rest to the world, for what one bone moves.
    Mat4 RestToWorld(size_t bone) const;
    void ComputePose() const;

    mutable std::vector<Mat4> pose;  ///< From the mesh at rest to a baked one, for each bone.
    mutable Ref<Mesh> measuredMesh;
    mutable std::vector<std::optional<Bounds>> boneBoxes;

    Ref<Mesh> drawnMesh;
    Ref<Mesh> drawnSource;
    std::vector<Mat4> drawnPose;
};

}  // namespace engine
