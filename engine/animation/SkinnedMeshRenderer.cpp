/*
 * Bends a mesh by its bones on the CPU and draws the result as a plain mesh. `ComputePose` builds
 * one matrix per bone from `RestToWorld`, and `Skin` applies them, either to a caller's mesh in
 * `BakeMesh` or to the renderer's own `drawnMesh`. `WorldBounds` needs no skinning: it moves a box
 * per bone, measured once for a mesh.
 */
#include "engine/animation/SkinnedMeshRenderer.h"

#include "engine/animation/Skinning.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh, Stored | Scripted)
        .Field("bones", &SkinnedMeshRenderer::bones, Stored | Scripted)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone, Stored | Scripted)
        .Method("BakeMesh", &SkinnedMeshRenderer::BakeMesh);
}

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const {
    // `Skin` writes the posed vertices over its target and drops the bone data there, which would
    // destroy the shared mesh.
    if (&mesh == sharedMesh.Get()) throw Error("a skinned mesh cannot be baked into itself");
    if (!sharedMesh) return mesh.Edit().Clear();
    ComputePose();
    Skin(sharedMesh->Data(), pose, mesh.Edit());
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!sharedMesh) return {GetTransform().Position()};
    if (measuredMesh != sharedMesh) {
        boneBoxes = MeasureBones(sharedMesh->Data());
        measuredMesh = sharedMesh;
    }
    std::optional<Bounds> bounds;
    for (size_t bone = 0; bone < boneBoxes.size(); ++bone) {
        if (!boneBoxes[bone]) continue;
        // A vertex with several bones lies between the places where each would put it, as long as
        // its weights are positive and add up to 1, so the boxes together enclose it.
        const Bounds box = boneBoxes[bone]->Transformed(RestToWorld(bone));
        if (!bounds) bounds = box;
        bounds->Include(box);
    }
    return bounds ? *bounds : sharedMesh->LocalBounds().Transformed(GetTransform().LocalToWorld());
}

void SkinnedMeshRenderer::AddDrawings(const Camera&, std::vector<Drawing>& drawings) {
    if (!sharedMesh) return;
    ComputePose();
    // The mesh is skinned again only when the source or a matrix differs, so further cameras and
    // still frames reuse it.
    if (!drawnMesh || drawnSource != sharedMesh || drawnPose != pose) {
        if (!drawnMesh) drawnMesh = Create<Mesh>();
        Skin(sharedMesh->Data(), pose, drawnMesh->Edit());
        drawnSource = sharedMesh;
        drawnPose = pose;
    }
    AddMesh(drawnMesh, BakedToWorld(), drawings);
}

void SkinnedMeshRenderer::OnDestroy() {
    DestroyIfAlive(drawnMesh);
    Renderer::OnDestroy();
}

Mat4 SkinnedMeshRenderer::BakedToWorld() const {
    // Scale is left out here and so ends up in the vertices: at an object scale of 2, a boneless
    // vertex at x = 1 is baked at x = 2.
    return Compose(GetTransform().Position(), GetTransform().Rotation(), Vec3(1));
}

Mat4 SkinnedMeshRenderer::RestToWorld(size_t bone) const {
    const std::vector<Mat4>& bindPoses = sharedMesh->Data().bindPoses;
    const auto exists = [&](size_t index) {
        return index < std::min(bones.size(), bindPoses.size()) && bones[index];
    };
    // If `rootBone` is not in the list, the index becomes `bones.size()`; if it is null, it can
    // only match an empty entry. `exists` refuses both, and the object's own matrix is used.
    if (!exists(bone)) bone = std::ranges::find(bones, rootBone) - bones.begin();
    return exists(bone) ? bones[bone]->LocalToWorld() * bindPoses[bone] : GetTransform().LocalToWorld();
}

void SkinnedMeshRenderer::ComputePose() const {
    const Mat4 worldToBaked = glm::inverse(BakedToWorld());
    // A mesh without bind poses still gets one matrix, the object's, which `Skin` takes for meshes
    // without weights.
    pose.resize(std::max<size_t>(sharedMesh->Data().bindPoses.size(), 1));
    for (size_t bone = 0; bone < pose.size(); ++bone) pose[bone] = worldToBaked * RestToWorld(bone);
}

}  // namespace engine
