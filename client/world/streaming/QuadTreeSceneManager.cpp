/*
 * Turns the chunk records baked into the scene into shared run-time records, files them in a quad
 * tree and answers area queries from it. Creation finds the component that holds the baked
 * records, the first enabling builds the tree and the parent object, and each later update runs
 * one query and passes the result to the loader. The tree shares its pointers with the cached
 * record list, so a record keeps one identity from query to query.
 */
#include "client/world/streaming/QuadTreeSceneManager.h"

#include "client/world/streaming/SceneAssetsManager.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace lumora {
namespace {

// Each call makes new pointers and so new identities, which is why the callers keep the result:
// the loader would take a second set for chunks it has not loaded.
SceneNodeList CopiesOf(const std::vector<SceneNode>& records) {
    SceneNodeList copies;
    for (const SceneNode& record : records) {
        copies.push_back(std::make_shared<SceneNode>(record.chunkName, record.name, record.position));
    }
    return copies;
}

}  // namespace

void QuadTreeSceneManager::Describe(TypeBuilder<QuadTreeSceneManager>& type) {
    using Self = QuadTreeSceneManager;
    type.Requires<SceneNodeData>()
        .StaticProperty("Instance", &Instance)
        .Field("mapSize", &Self::mapSize, Stored)
        .Field("mapDensity", &Self::mapDensity, Stored)
        .Field("mapMinWidth", &Self::mapMinWidth, Stored)
        .Field("objParent", &Self::objParent, Scripted)
        .Field("visibleArea", &Self::visibleArea, Scripted)
        .Field("visibleSceneNodes", &Self::visibleSceneNodes, Scripted)
        .Method("RetrieveSceneNodes", &Self::RetrieveSceneNodes)
        .Method("RetrieveObjectsNodes", &Self::RetrieveObjectsNodes)
        .Method("UpdateSceneNodes", &Self::UpdateSceneNodes);
}

const SceneNodeList& QuadTreeSceneManager::RetrieveSceneNodes() {
    // An empty list stands for "not copied yet".
    if (sceneNodes.empty()) sceneNodes = CopiesOf(snd->miniRectNodes);
    return sceneNodes;
}

const SceneNodeList& QuadTreeSceneManager::RetrieveObjectsNodes() {
    if (objectNodes.empty()) objectNodes = CopiesOf(snd->nodes);
    return objectNodes;
}

void QuadTreeSceneManager::UpdateSceneNodes(Vec3 center, const Rect& area) {
    if (!quadTree) throw Error("The chunks of \"{}\" are asked for before it was enabled", Owner().Name());
    visibleArea = area;
    // The query appends, so the records of the last area would otherwise stay in the list.
    visibleSceneNodes.clear();
    quadTree->RetrieveObjectsInArea(area, visibleSceneNodes);
    SceneAssetsManager::Instance()->OnUpdate(visibleSceneNodes, snd->treeName, objParent->GetTransform(),
                                             center);
}

void QuadTreeSceneManager::OnCreate() {
    _instance = this;
    snd = Owner().GetComponent<SceneNodeData>();
}

void QuadTreeSceneManager::OnEnable() {
    if (quadTree) return;
    // With the defaults the square runs from -128 to 128 on both axes, and a cell of more than 5
    // records splits while it is wider than 10: 256, 128, 64, 32, 16, and at the narrowest 8.
    quadTree.emplace(mapDensity, mapMinWidth, MapSquare(mapSize));
    for (const std::shared_ptr<SceneNode>& record : RetrieveSceneNodes()) quadTree->Insert(record);
    objParent = SceneObject::New("QuadTree");
}

}  // namespace lumora
