/*
 * Points a skinned mesh at the bones of another skeleton, which are found by their paths. OnCreate
 * fetches the renderer that the other methods work on, so it has to run before them. UpdateBone
 * replaces the whole binding, and Release empties it, as does OnDestroy.
 */
#include "client/world/effects/BoneArray.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

namespace {

Ref<Transform> FindBone(const SceneObject& skeleton, std::string_view path) {
    const Ref<SceneObject> bone = skeleton.FindChild(path);
    return bone ? &bone->GetTransform() : nullptr;
}

}  // namespace

void BoneArray::Describe(TypeBuilder<BoneArray>& type) {
    type.Field("rootName", &BoneArray::rootName, Stored)
        .Field("boneNames", &BoneArray::boneNames, Stored)
        .Field("bones", &BoneArray::bones, Scripted | ReadOnly)
        .Method("UpdateBone", &BoneArray::UpdateBone)
        .Method("GetBones", &BoneArray::GetBones)
        .Method("Release", &BoneArray::Release);
}

void BoneArray::UpdateBone(const SceneObject& skeleton) {
    if (!rootName.empty()) render->rootBone = FindBone(skeleton, rootName);
    render->bones.clear();
    // Slot i belongs to bone i of the mesh. A missing bone is therefore stored as null, since
    // skipping it would shift the ones after it.
    for (const std::string& path : boneNames) render->bones.push_back(FindBone(skeleton, path));
}

void BoneArray::GetBones() {
    bones = render->bones;
    Log::Info(std::to_string(bones.size()));
}

void BoneArray::Release() {
    render->bones.clear();
    render->rootBone = {};
}

void BoneArray::OnCreate() {
    render = Owner().GetComponent<SkinnedMeshRenderer>();
}

void BoneArray::OnDestroy() {
    if (!render) return;
    // The renderer is switched off before its bones are taken away, so that it is not drawn
    // without them.
    render->SetEnabled(false);
    Release();
    render = {};
}

}  // namespace lumora
