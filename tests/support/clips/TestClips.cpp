/*
 * Builds small animation assets in code: a clip with a single track, a controller that sorts clips
 * into layers, and a skinned square with one bone. Clips from MovingClip can go straight into
 * ControllerOf, which names each state after its clip.
 */
#include "tests/support/clips/TestClips.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Ref<AnimationClip> MovingClip(std::string name, std::string path, Vec3 from, Vec3 to, WrapMode wrapMode,
                              std::vector<AnimationEvent> events) {
    const Track track{.path = std::move(path), .times = {0, 1}, .values = {Vec4(from, 0), Vec4(to, 0)}};
    const auto clip = Create<AnimationClip>(std::vector{track}, std::move(events), wrapMode);
    clip->SetName(std::move(name));
    return clip;
}

Ref<AnimatorController> ControllerOf(const std::vector<std::vector<Ref<AnimationClip>>>& layers) {
    const auto controller = Create<AnimatorController>();
    for (const auto& clips : layers) {
        AnimatorLayer& layer = controller->layers.emplace_back();
        for (const auto& clip : clips) layer.states.push_back({clip->Name(), clip});
    }
    return controller;
}

Ref<SkinnedMeshRenderer> AddSkinnedSquare(SceneObject& parent, Ref<Material> material) {
    // This is a copy, so the bone data below goes into a new mesh and the one from Mesh::Quad
    // stays as it is.
    MeshData square = Mesh::Quad()->Data();
    square.boneIndices.resize(square.positions.size());
    // The whole weight sits in the first of four slots, so each vertex follows a single bone
    // entirely.
    square.boneWeights.resize(square.positions.size(), Vec4(1, 0, 0, 0));
    // One bind pose matches the one entry in skin.bones below; a second bone would need a second
    // pose.
    square.bindPoses = {Mat4()};

    const Ref<SceneObject> bone = SceneObject::New("Bone", parent);
    return SceneObject::New("Skin", parent)
        ->AddComponent<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& skin) {
            skin.sharedMesh = Create<Mesh>(square);
            skin.bones = {bone->GetTransform()};
            skin.SetSharedMaterial(material);
        });
}

}  // namespace engine
