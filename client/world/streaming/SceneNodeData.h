#pragma once

#include <optional>

#include "client/world/streaming/QuadTree.h"
#include "client/world/streaming/SceneNode.h"
#include "engine/scene/Transform.h"

namespace lumora {

/// Cuts the renderers below a scene's root into chunks, and holds the records of that bake in the scene.
class SceneNodeData : public engine::Component, public engine::DebugDrawn {
public:
    static void Describe(engine::TypeBuilder<SceneNodeData>& type);

    struct BakedObject {
        engine::Ref<engine::SceneObject> object;
        std::shared_ptr<const SceneNode> record;  ///< Its chunk name is empty when the tree dropped it.
    };

    int mapSize = 256;    ///< The side of the square around the origin that is cut up.
    int mapDensity = 1;   ///< A cell with more renderers than this is split,
    int mapMinWidth = 5;  ///< unless it is no wider than this.
    int nodeDepth = 1;    ///< How far below the root a renderer may lie; 1 is a child.
    int layerMask = 0;    ///< Of the objects to leave out.

    std::string treeName;
    std::vector<SceneNode> miniRectNodes;  ///< One for each chunk.
    std::vector<SceneNode> nodes;          ///< One for each renderer.
    int objCount = 0;

    const std::optional<QuadTree<SceneNode>>& sceneTree() const { return m_sceneTree; }
    /// None is logged as an error, and stored.
    void SetSceneTree(std::optional<QuadTree<SceneNode>> tree);

    /// Bakes the active renderers below `root`, adding to the records that are there. Tells a tool that makes
    /// the chunk templates which object each record stands for.
    std::vector<BakedObject> Save(const engine::Transform& root);
    bool CheckTarget(const engine::Transform& root, const engine::Transform& target) const;
    static std::string GetFullName(const engine::Transform& root, const engine::Transform& target);
    /// Adds the records of a named cell, and of those below it.
    void SaveOneNode(const QuadTree<SceneNode>& cell);

    /// Tools call these. They do nothing, since the tree is stored with the scene.
    void SaveTreeAsset() {}
    void LoadTreeAsset() {}

    void DrawDebug(engine::DebugLines& lines) const override;

private:
    std::optional<QuadTree<SceneNode>> m_sceneTree;
};

}  // namespace lumora
