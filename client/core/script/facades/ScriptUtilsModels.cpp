/*
 * Adjusts materials, shaders, bones and animation settings of 3D models for scripts. The shader
 * changes share two helpers: RequireShader finds the shader or throws, and OwnMaterialWith puts it
 * on the renderer's material and returns that material for further values. Missing input is
 * treated differently from method to method: some return quietly on null, while others throw an
 * error naming the object or shader.
 */
#include "client/core/script/facades/ScriptUtils.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

// Passed by a script in place of a number to leave that shader value untouched. It is compared
// exactly, so the script must pass precisely -999.
constexpr float KeepValue = -999;

Ref<Shader> RequireShader(std::string_view name) {
    const Ref<Shader> shader = Shader::Find(name);
    if (!shader) throw Error("there is no shader \"{}\"", name);
    return shader;
}

// Returns a plain reference, not an owner, so callers use it at once and do not store it.
Material& OwnMaterialWith(Renderer& renderer, Ref<Shader> shader) {
    const Ref<Material> material = renderer.OwnMaterial();
    if (!material) throw Error("\"{}\" has no material", renderer.Owner().Name());
    material->shader = shader;
    return *material;
}

}  // namespace

void ScriptUtils::DescribeModels(Builder& type) {
    type.StaticMethod("SetMaterialVector", &SetMaterialVector)
        .StaticMethod("SetMatFloatArray", &SetMatFloatArray)
        .StaticMethod("SetMatColorArray", &SetMatColorArray)
        .StaticMethod("SetShadowCastMode", &SetShadowCastMode)
        .StaticMethod("SetUIShadow", &SetUIShadow)
        .StaticMethod("ChangeModelAlphaByTime", &ChangeModelAlphaByTime)
        .StaticMethod("ShareSkeletonInstanceWithName", &ShareSkeletonInstanceWithName)
        .StaticMethod("ReleaseHairBones", &ReleaseHairBones)
        .StaticMethod("GetClip", &GetClip)
        .StaticMethod("SetAnimatorCullingModel", &SetAnimatorCullingModel)
        .StaticMethod("SetAnimationClicp", &SetAnimationClicp);
}

void ScriptUtils::SetMaterialVector(Material& material, const std::string& name, float x, float y, float z,
                                    float w) {
    material.SetVector(name, {x, y, z, w});
}

void ScriptUtils::SetMatFloatArray(Material& material, const std::vector<float>& numbers) {
    // The property name is fixed, so the numbers have an effect just in shaders that read
    // "_typeArr".
    material.properties.SetFloats("_typeArr", numbers);
}

void ScriptUtils::SetMatColorArray(Material& material, const std::vector<Color>& colors) {
    material.properties.SetColors("_colorArr", colors);
}

void ScriptUtils::SetShadowCastMode(Renderer* renderer, ShadowCasting mode) {
    if (renderer) renderer->shadowCasting = mode;
}

void ScriptUtils::SetUIShadow(SceneObject& object, float high, float posZ) {
    const auto skin = object.GetComponentInChildren<SkinnedMeshRenderer>();
    if (!skin) throw Error("\"{}\" has no SkinnedMeshRenderer", object.Name());
    // The shader argument is resolved before OwnMaterialWith runs, so a missing shader throws
    // while the model still has its old look.
    Material& material = OwnMaterialWith(*skin, RequireShader("Custom/Object_UIshadow"));
    // Each value is tested separately: high = 0.5 with posZ = -999 writes "high" and leaves "posZ"
    // alone.
    if (high != KeepValue) material.SetFloat("high", high);
    if (posZ != KeepValue) material.SetFloat("posZ", posZ);
}

// Sets the alpha once and does no timing itself, so a fade needs a call for each step. An absent
// object or skin is ignored, in contrast to SetUIShadow.
void ScriptUtils::ChangeModelAlphaByTime(bool isAlpha, SceneObject* object, float alpha) {
    const auto skin = object ? object->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr;
    if (!skin) return;
    // Going back to opaque replaces the shader and ignores the alpha argument.
    if (!isAlpha) {
        OwnMaterialWith(*skin, RequireShader("Custom/MainPlayer"));
        return;
    }
    // Its bundle may have been loaded only after `Init`.
    if (!_objectAlphaShader) _objectAlphaShader = RequireShader("Custom/Object_Alpha");
    OwnMaterialWith(*skin, _objectAlphaShader).SetFloat("_AlphaScale", alpha);
}

void ScriptUtils::ShareSkeletonInstanceWithName(SkinnedMeshRenderer& renderer, const SceneObject& target,
                                                const std::string& names) {
    // The old bones go first because the list is rebuilt, not extended. Order matters: a skinned
    // mesh refers to bones by index, so "Hip,Spine" must name them in the order the mesh expects,
    // with Hip at 0 and Spine at 1.
    renderer.bones.clear();
    for (const std::string& path : Split(names, ',')) renderer.bones.push_back(FindTr(target, path));
}

void ScriptUtils::ReleaseHairBones(SkinnedMeshRenderer& renderer) {
    // Empties the renderer's entire bone list; the transforms themselves are not destroyed here.
    renderer.bones.clear();
}

Ref<AnimationClip> ScriptUtils::GetClip(const Animator* animator, const std::string& name) {
    // Returns null when there is no animator or it has no controller, so scripts may ask before a
    // model is fully set up.
    return animator && animator->Controller() ? animator->Controller()->FindClip(name) : nullptr;
}

void ScriptUtils::SetAnimatorCullingModel(Animator* animator, int index) {
    if (!animator) return;
    // Just 0 and 1 are cast directly. Other numbers, such as 2, 7 or -1, become CullCompletely, so
    // an unknown index never reaches the enum.
    animator->culling =
        index == 0 || index == 1 ? static_cast<AnimatorCulling>(index) : AnimatorCulling::CullCompletely;
}

void ScriptUtils::SetAnimationClicp(ClipPlayer& player, AnimationClip& clip) {
    // Added under its own name before becoming the default, so the player already has the clip
    // when it is chosen.
    player.AddClip(clip, std::string(clip.ClipName()));
    player.SetDefaultClip(clip);
}

}  // namespace lumora
