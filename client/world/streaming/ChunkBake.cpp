/*
 * Splits the large roots of a scene into chunk templates before the scene is used. BakeChunks
 * builds the objects for measuring, and BakeRoot has SceneNodeData assign them to chunks. A
 * ChunkCutter then walks the JSON and the built objects side by side and moves each assigned node
 * out of the scene. What is left stays in the scene, the chunk data is written back to the root,
 * and each chunk becomes a template under its name.
 */
#include "client/world/streaming/ChunkBake.h"

#include <map>

#include "client/world/streaming/QuadTreeSceneManager.h"
#include "engine/base/Error.h"
#include "engine/scene/SceneFile.h"

using namespace engine;

namespace lumora {
namespace {

constexpr const char* DataComponent = "SceneNodeData";

// Only a root whose data has no "miniRectNodes" yet is baked; one that already has them is left as
// it is.
bool AsksForBake(const Json& root) {
    const Json& data = root["components"][DataComponent];
    return data.IsObject() && !data.Find("miniRectNodes");
}

/// The objects of a scene, built to be measured and never woken.
class DormantScene {
public:
    explicit DormantScene(const BakingScene& scene)
        : roots(BuildObjects(scene.json["objects"].Items(), scene.resolver)) {}
    // The destructor destroys the objects, so a copy would take them away from the original.
    DormantScene(const DormantScene&) = delete;
    ~DormantScene() {
        for (const Ref<SceneObject>& root : roots) DestroyIfAlive(root);
    }

    const std::vector<Ref<SceneObject>> roots;
};

/// Moves the JSON of baked objects out of a scene and sorts it by chunk.
class ChunkCutter {
public:
    explicit ChunkCutter(const std::vector<SceneNodeData::BakedObject>& baked) {
        for (const auto& [object, record] : baked) {
            // Objects without a chunk name are left out, so on their own account they stay in the
            // scene.
            if (!record->chunkName.empty()) chunkOf.emplace(object, record->chunkName);
        }
    }

    /// `node` names no template, so its children are those of `object`, one for one.
    void CutBelow(Json& node, const SceneObject& object) {
        Json* children = node.Find("children");
        if (!children) return;
        Json kept = Json::Array();
        int index = 0;
        for (Json& childNode : children->Items()) {
            // The index advances for kept and moved children alike; otherwise JSON and objects
            // would fall out of step.
            SceneObject& child = object.Child(index++);
            // A template or a baked object moves whole or not at all. A template whose parts
            // belong to several chunks goes to the first one found.
            const bool isIndivisible = childNode.Find("template") || chunkOf.contains(child);
            if (!isIndivisible) CutBelow(childNode, child);
            if (const std::string* chunk = isIndivisible ? FirstChunkWithin(child) : nullptr) {
                contents[*chunk].push_back(InWorldPlace(std::move(childNode), child.GetTransform()));
            } else {
                kept.Add(std::move(childNode));
            }
        }
        *children = std::move(kept);
    }

    Json TakeTemplate(const std::string& chunkName) {
        // The nodes are moved out, so a name can be taken only once. A chunk that received none
        // gets an empty list.
        return Json::Object({{"name", chunkName}, {"children", Json::Array(std::move(contents[chunkName]))}});
    }

private:
    const std::string* FirstChunkWithin(SceneObject& object) const {
        const std::string* chunk = nullptr;
        object.Walk(Inactive::Skipped, [&](SceneObject& part) {
            const auto found = chunkOf.find(part);
            if (!chunk && found != chunkOf.end()) chunk = &found->second;
        });
        return chunk;
    }

    static Json InWorldPlace(Json node, const Transform& place) {
        // The node loses its parents when it moves, so their placement is folded in: local x 2
        // under an unturned, unscaled parent at x 10 becomes 12.
        node.Set("position", WriteRecord(place.Position()));
        node.Set("rotation", WriteRecord(place.Rotation()));
        node.Set("scale", WriteRecord(place.WorldScale()));
        return node;
    }

    std::map<Ref<SceneObject>, std::string> chunkOf;
    std::map<std::string, std::vector<Json>> contents;
};

/// The run-time tree would drop such a chunk without a word.
void RequireChunksOnMap(const SceneNodeData& data) {
    const Ref<QuadTreeSceneManager> tree = data.Owner().GetComponent<QuadTreeSceneManager>();
    for (const SceneNode& chunk : data.miniRectNodes) {
        // Without a tree on the root there is no map size to compare with, and no chunk is
        // refused.
        if (!tree || MapSquare(tree->mapSize).Contains(chunk.GetPosition())) continue;
        throw Error("{}: QuadTreeSceneManager: mapSize: {} is too small for the chunk at ({}, {})",
                    data.Owner().Name(), tree->mapSize, chunk.position.x, chunk.position.z);
    }
}

void BakeRoot(Json& node, SceneObject& root, std::vector<Json::Member>& templates) {
    if (node.Find("template"))
        throw Error("{}: template: a root that is baked must list its own children", root.Name());
    const Ref<SceneNodeData> data = root.GetComponent<SceneNodeData>();
    // Save goes first because the later steps work from its records and chunk list. The map check
    // comes before the cut, so an error leaves this root's JSON whole.
    ChunkCutter cutter(data->Save(root.GetTransform()));
    RequireChunksOnMap(*data);
    cutter.CutBelow(node, root);
    node.Find("components")->Set(DataComponent, WriteFields(ToValue(data)));
    for (const SceneNode& chunk : data->miniRectNodes) {
        templates.emplace_back(chunk.chunkName, cutter.TakeTemplate(chunk.chunkName));
    }
}

}  // namespace

void BakeChunks(BakingScene& scene) {
    // When no root asks for it, the cost of building the objects is spared.
    if (std::ranges::none_of(scene.json["objects"].Items(), AsksForBake)) return;
    // All roots are built, not just those to be baked, so that one index fits both lists. They are
    // destroyed on leaving, also when a bake throws.
    const DormantScene built(scene);
    const std::span<Json> nodes = scene.json.Find("objects")->Items();
    for (size_t index = 0; index < nodes.size(); ++index) {
        if (AsksForBake(nodes[index])) BakeRoot(nodes[index], *built.roots[index], scene.templates);
    }
}

}  // namespace lumora
