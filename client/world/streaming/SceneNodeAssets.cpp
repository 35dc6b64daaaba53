/*
 * Lists the meshes, materials and textures of the renderers that GetComponentsInChildren finds
 * from its object, once, when the component is created, and logs what is missing. Textures are
 * read from the collected materials, so they have to come last. Nothing removes duplicates: a
 * material shared by three renderers is listed three times, and so is its texture.
 */
#include "client/world/streaming/SceneNodeAssets.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/base/Log.h"
#include "engine/pipeline/MeshRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace lumora {
namespace {

void LogMissing(std::string_view owner, std::string_view what) {
    Log::Error("{} {} is Missing !!!", owner, what);
}

}  // namespace

void SceneNodeAssets::Describe(TypeBuilder<SceneNodeAssets>& type) {
    type.Field("meshs", &SceneNodeAssets::meshs, Scripted)
        .Field("materials", &SceneNodeAssets::materials, Scripted)
        .Field("textures", &SceneNodeAssets::textures, Scripted)
        .Field("loaded", &SceneNodeAssets::loaded, Scripted);
}

// Logs a renderer whose material list is empty. Null entries in a list are dropped without a
// message, which lets CollectTextures dereference each material.
template <class RendererType>
void SceneNodeAssets::CollectMaterials(std::string_view kind) {
    for (const Ref<RendererType>& renderer : Owner().GetComponentsInChildren<RendererType>()) {
        if (renderer->sharedMaterials.empty()) LogMissing(renderer->Owner().Name(), kind);
        std::ranges::copy_if(renderer->sharedMaterials, std::back_inserter(materials),
                             [](const Ref<Material>& material) { return material != nullptr; });
    }
}

void SceneNodeAssets::OnCreate() {
    CollectMeshes();
    CollectMaterials<MeshRenderer>("MeshRenderer");
    CollectMaterials<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    CollectTextures();
}

// Asks for MeshRenderer alone, whereas materials are also taken from SkinnedMeshRenderer.
void SceneNodeAssets::CollectMeshes() {
    for (const Ref<MeshRenderer>& renderer : Owner().GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->sharedMesh) {
            meshs.push_back(renderer->sharedMesh);
        } else {
            LogMissing(renderer->Owner().Name(), "MeshFilter");
        }
    }
}

void SceneNodeAssets::CollectTextures() {
    for (const Ref<Material>& material : materials) {
        if (const Ref<Texture> texture = material->MainTexture()) {
            textures.push_back(texture);
        } else {
            // A material without a texture is logged once for each time it is listed.
            LogMissing(material->Name(), "mainTexture");
        }
    }
}

}  // namespace lumora
