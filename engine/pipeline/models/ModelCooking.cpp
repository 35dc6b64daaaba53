/*
 * Cooks a model file into assets: its embedded pictures, its materials and meshes, and a template
 * with the tree of objects. CookModel reads the model, adds these parts, and prepares the
 * components of each node. It then passes everything to `extending` and writes the tree only
 * afterwards, so that changes made there reach the template. Parts refer to each other by name, so
 * a name used in a reference must be built the same way as the one the part was added under.
 */
#include "engine/pipeline/models/ModelCooking.h"

#include "engine/assets/AssetKinds.h"
#include "engine/assets/Resources.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shapes.h"
#include "engine/pipeline/models/MeshBytes.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

/// The built-in material of a primitive that names none.
constexpr const char* PlainMaterial = "builtin:Materials/Plain";

template <glm::length_t Length>
Json Numbers(const glm::vec<Length, float>& vector) {
    Json numbers = Json::Array();
    for (glm::length_t i = 0; i < Length; ++i) numbers.Add(vector[i]);
    return numbers;
}

/// Cooks a part as if it were a file of its own.
void CookPart(AssetSource& source, std::string path, std::string bytes) {
    AssetSource part({}, std::move(path), std::move(bytes));
    CookAsset(part);
    // The part's assets join those of the model, so both are delivered together.
    std::ranges::move(part.Assets(), std::back_inserter(source.Assets()));
}

// An embedded picture is a part of this model, while another is named by its path, taken relative
// to the model's folder. From "models/robot/a.gltf", the URI "../skin.png" leads to
// "models/skin.png".
std::string PictureName(const ModelCooking& cooking, const Model::Image& image) {
    if (image.uri.empty()) return cooking.PartName(image.name);
    return (std::filesystem::path(cooking.source.Path()).parent_path() / image.uri).lexically_normal();
}

Json MaterialJson(const ModelCooking& cooking, const Model::Surface& surface) {
    Json material = Json::Object({{"shader", "Engine/Lit"}});
    Json properties = Json::Object({{"_Color", Numbers(surface.color.AsVector())},
                                    {"_EmissionColor", Numbers(surface.emission.AsVector())}});
    Json state = Json::Object();
    if (surface.image != Model::None) {
        properties.Set("_MainTex", PictureName(cooking, cooking.model.images[surface.image]));
    }
    // ReadMaterials sets a cutoff only for masked materials and blending only for blended ones, so
    // the two blocks do not compete for the queue.
    if (surface.alphaCutoff) {
        properties.Set("_Cutoff", *surface.alphaCutoff);
        material.Set("keywords", Json::Array({"ALPHA_TEST"}));
        material.Set("queue", RenderQueue::AlphaTest);
    }
    if (surface.isBlended) {
        // Replaces the whole state, so culling has to be set after it.
        state = Json::Object({{"blend", "alpha"}, {"depthWrite", "off"}});
        material.Set("queue", RenderQueue::Transparent);
    }
    if (surface.isTwoSided) state.Set("cull", "off");
    material.Set("properties", std::move(properties));
    material.Set("state", std::move(state));
    return material;
}

void CookParts(const ModelCooking& cooking) {
    for (const Model::Image& image : cooking.model.images) {
        // Pictures with a URI are left out, because they are cooked from their own files.
        if (image.uri.empty()) CookPart(cooking.source, cooking.PartName(image.name) + ".png", image.bytes);
    }
    for (const Model::Surface& surface : cooking.model.materials) {
        cooking.source.Add<Material>(cooking.PartName(surface.name), MaterialJson(cooking, surface).Dump());
    }
    for (const Model::Geometry& mesh : cooking.model.meshes) {
        cooking.source.Add<Mesh>(cooking.PartName(mesh.name), WriteMeshBytes(mesh.data));
    }
}

// The materials are listed in the order of the submeshes, and one is added even where a primitive
// names none, so that the later ones stay with their submesh. A node without a mesh gets an empty
// object.
Json ComponentsOf(const ModelCooking& cooking, const Model::Node& node) {
    if (node.mesh == Model::None) return Json::Object();
    const Model::Geometry& mesh = cooking.model.meshes[node.mesh];
    Json materials = Json::Array();
    for (const int material : mesh.materials) {
        materials.Add(material == Model::None ? PlainMaterial
                                              : cooking.PartName(cooking.model.materials[material].name));
    }
    const Json renderer =
        Json::Object({{"sharedMesh", cooking.PartName(mesh.name)}, {"sharedMaterials", materials}});
    return Json::Object({{"MeshRenderer", renderer}});
}

// Nests the children inside their parent's JSON. The recursion ends because ReadNodes has already
// refused cycles, second parents and deep nesting.
Json ObjectsOf(const ModelCooking& cooking, const std::vector<int>& nodes) {
    Json objects = Json::Array();
    for (const int index : nodes) {
        const Model::Node& node = cooking.model.nodes[index];
        const Quat& turn = node.rotation;
        objects.Add(Json::Object({{"name", node.name},
                                  {"position", Numbers(node.position)},
                                  {"rotation", Numbers(Vec4(turn.x, turn.y, turn.z, turn.w))},
                                  {"scale", Numbers(node.scale)},
                                  {"components", cooking.components[index]},
                                  {"children", ObjectsOf(cooking, node.children)}}));
    }
    return objects;
}

void CookModel(AssetSource& source) {
    const Model model =
        ReadGltf(source.Bytes(), [&](const std::string& path) { return source.TakeBeside(path); });
    ModelCooking cooking{source, model};
    CookParts(cooking);
    // Covers nodes outside the scene too, because ObjectsOf looks components up by the node's
    // index.
    for (const Model::Node& node : model.nodes) cooking.components.push_back(ComponentsOf(cooking, node));
    ModelCooking::extending.Emit(cooking);

    // The root is an object of its own above the file's root nodes, named after the last part of
    // the asset's name: "models/robot" gives "robot".
    const Json root = Json::Object({{"name", std::filesystem::path(source.Name()).filename().string()},
                                    {"components", cooking.rootComponents},
                                    {"children", ObjectsOf(cooking, model.roots)}});
    source.Add<Template>(source.Name(), root.Dump());
}

void AddBuiltIns() {
    // Stands for no file and only collects the assets that are handed over below.
    AssetSource source({}, {}, {});
    source.Add<Mesh>("Meshes/Quad", WriteMeshBytes(QuadShape()));
    source.Add<Mesh>("Meshes/Cube", WriteMeshBytes(CubeShape()));
    source.Add<Mesh>("Meshes/Sphere", WriteMeshBytes(SphereShape()));
    // `PlainMaterial` refers to this name with "builtin:" in front, so the two must change
    // together.
    source.Add<Material>("Materials/Plain", R"({"shader": "Engine/Lit"})");
    source.Add<Material>("Materials/Sky", R"({"shader": "Engine/Sky"})");
    Resources::AddCooked(source.Assets());
}

}  // namespace

// The mesh loader reads what WriteMeshBytes wrote, for cooked models and built-in shapes alike. It
// ignores the resolver, since a mesh's bytes name no other asset.
void RegisterModelKinds() {
    RegisterAssetCook(".glb", CookModel);
    RegisterAssetCook(".gltf", CookModel);
    RegisterAssetLoader(TypeOf<Mesh>(), [](const std::string& bytes, const AssetResolver&) {
        return Create<Mesh>(ReadMeshBytes(bytes));
    });
    AddBuiltIns();
}

}  // namespace engine
