/*
 * Bakes a scene by turning each accepted renderer below a root into a record, sorting the records
 * into the cells of a quad tree, and making one chunk of each cell that stores some. Save inserts
 * everything first, then names the cells, then walks them to copy the records out. The tree and
 * the list that Save returns share their records, so a chunk name written during the walk shows in
 * both.
 */
#include "client/world/streaming/SceneNodeData.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/base/Log.h"
#include "engine/pipeline/MeshRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace lumora {
namespace {

std::vector<Ref<Renderer>> MeshRenderersBelow(SceneObject& root) {
    std::vector<Ref<Renderer>> renderers;
    std::ranges::copy(root.GetComponentsInChildren<MeshRenderer>(), std::back_inserter(renderers));
    std::ranges::copy(root.GetComponentsInChildren<SkinnedMeshRenderer>(), std::back_inserter(renderers));
    return renderers;
}

/// Those of `target` that lie below `root`, the nearest first.
std::vector<const Transform*> AncestorsBelow(const Transform& root, const Transform& target) {
    std::vector<const Transform*> ancestors;
    // If `root` is not above the target, the walk ends at the top of the hierarchy and returns
    // every ancestor.
    for (const Transform* above = target.Parent(); above && above != &root; above = above->Parent()) {
        ancestors.push_back(above);
    }
    return ancestors;
}

}  // namespace

void SceneNodeData::Describe(TypeBuilder<SceneNodeData>& type) {
    type.Field("mapSize", &SceneNodeData::mapSize, Stored)
        .Field("mapDensity", &SceneNodeData::mapDensity, Stored)
        .Field("mapMinWidth", &SceneNodeData::mapMinWidth, Stored)
        .Field("nodeDepth", &SceneNodeData::nodeDepth, Stored)
        .Field("layerMask", &SceneNodeData::layerMask, Stored)
        .Field("treeName", &SceneNodeData::treeName, Stored)
        .Field("miniRectNodes", &SceneNodeData::miniRectNodes, Stored)
        .Field("nodes", &SceneNodeData::nodes, Stored)
        .Field("objCount", &SceneNodeData::objCount, Stored)
        .Field("m_sceneTree", &SceneNodeData::m_sceneTree, Stored);
}

void SceneNodeData::SetSceneTree(std::optional<QuadTree<SceneNode>> tree) {
    if (!tree) Log::Error("!!!!!!!!!!!!!!!!!!!");
    m_sceneTree = std::move(tree);
}

std::vector<SceneNodeData::BakedObject> SceneNodeData::Save(const Transform& root) {
    const std::string& rootName = root.Owner().Name();
    treeName = rootName + "_QuadTree";
    // With the defaults a cell of two renderers splits while it is wider than 5, so the narrowest
    // cells measure 4.
    QuadTree<SceneNode> tree(mapDensity, static_cast<float>(mapMinWidth), MapSquare(mapSize));
    std::vector<BakedObject> baked;
    for (const Ref<Renderer>& renderer : MeshRenderersBelow(root.Owner())) {
        const Transform& target = renderer->GetTransform();
        if (!CheckTarget(root, target)) continue;
        // The chunk name stays empty until SaveOneNode fills it in, as the cell is not settled
        // before the last insert.
        const auto record = std::make_shared<SceneNode>("", GetFullName(root, target), target.Position());
        tree.Insert(record);
        baked.push_back({renderer->Owner(), record});
        // Counts the renderers that the tree dropped too.
        ++objCount;
    }
    // Has to follow the last insert, since a split moves objects into new cells, and precede the
    // walk, which copies the names.
    tree.SetCellName(rootName);
    SaveOneNode(tree);
    SetSceneTree(std::move(tree));
    return baked;
}

bool SceneNodeData::CheckTarget(const Transform& root, const Transform& target) const {
    // A child of the root has no ancestors below it, and 0 < 1 passes at a depth of 1; a
    // grandchild has one and fails.
    return !Layers::InMask(target.Owner().Layer(), layerMask) &&
           std::ssize(AncestorsBelow(root, target)) < nodeDepth;
}

std::string SceneNodeData::GetFullName(const Transform& root, const Transform& target) {
    std::string path = target.Owner().Name();
    // The nearest ancestor comes first and each goes in front, so c becomes b/c and then a/b/c.
    // The root's name is left out.
    for (const Transform* ancestor : AncestorsBelow(root, target))
        path.insert(0, ancestor->Owner().Name() + "/");
    return path;
}

void SceneNodeData::SaveOneNode(const QuadTree<SceneNode>& cell) {
    const SceneNodeList& objects = cell.storedObjects();
    Vec3 sum;
    for (const std::shared_ptr<SceneNode>& object : objects) {
        sum += object->position;
        // Set before the copy below, or the stored record would lack its chunk name.
        object->chunkName = cell.cellName();
        nodes.push_back(*object);
    }
    // A cell that has split stores nothing itself, so it yields no chunk, and the division never
    // meets a zero.
    if (!objects.empty())
        miniRectNodes.emplace_back(cell.cellName(), "", sum / static_cast<float>(objects.size()));
    for (const QuadTree<SceneNode>& child : cell.cells()) SaveOneNode(child);
}

void SceneNodeData::DrawDebug(DebugLines& lines) const {
    if (m_sceneTree) m_sceneTree->DrawDebug(lines);
}

}  // namespace lumora
