#pragma once

#include "client/world/streaming/SceneNodeData.h"

namespace lumora {

/// Files the baked chunk records of its object into a tree, and hands those of an area to the loader. The
/// tree is built once, at the first enabling, so a chunk keeps its identity and is never loaded twice.
class QuadTreeSceneManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<QuadTreeSceneManager>& type);

    static engine::Ref<QuadTreeSceneManager> Instance() { return _instance; }

    int mapSize = 256;
    int mapDensity = 5;
    float mapMinWidth = 10;

    engine::Ref<engine::SceneObject> objParent;  ///< "QuadTree", the parent of all chunks.
    engine::Rect visibleArea;                    ///< Of the last query.
    SceneNodeList visibleSceneNodes;             ///< Its result. The list's memory is used again.

    /// Run-time copies of the baked records, made at the first call.
    const SceneNodeList& RetrieveSceneNodes();
    const SceneNodeList& RetrieveObjectsNodes();

    /// Has the loader load the chunks whose record lies in `area`, and unload those far from `center`.
    void UpdateSceneNodes(engine::Vec3 center, const engine::Rect& area);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static inline engine::Ref<QuadTreeSceneManager> _instance;

    engine::Ref<SceneNodeData> snd;
    std::optional<QuadTree<SceneNode>> quadTree;
    SceneNodeList sceneNodes;
    SceneNodeList objectNodes;
};

}  // namespace lumora
