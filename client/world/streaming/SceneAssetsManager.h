#pragma once

#include <optional>
#include <unordered_map>

#include "client/world/streaming/SceneNode.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Transform.h"

namespace lumora {

/// Makes the chunks that come into view from their templates and destroys those left far behind, a limited
/// number in each frame.
class SceneAssetsManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneAssetsManager>& type);

    /// The one that was created last.
    static engine::Ref<SceneAssetsManager> Instance() { return _instance; }

    engine::Ref<engine::Bundle> chunkBundle;
    std::string chunkBundleName;              ///< Only scripts read it.
    std::optional<std::string> sceneResName;  ///< No chunk is made while there is none.
    int unloadDistance = 0;
    int createSceneNodeCount = 100;  ///< How many chunks are made in a frame, and how many destroyed.

    /// From its first frame on.
    bool loaded() const { return _loaded; }

    /// Drops the work that is under way. Then it loads what is `visible` and not loaded yet, and unloads what
    /// lies beyond `unloadDistance` of `center`. A chunk that could not be made counts as loaded too, so it
    /// is not tried again at every step.
    void OnUpdate(const SceneNodeList& visible, std::string_view parentName,
                  engine::Ref<engine::Transform> parent, engine::Vec3 center);

    /// None, without a word, while `sceneResName` is unset; none, with an error line, where there is no
    /// `chunkBundle` or it lacks the chunk.
    engine::Ref<engine::SceneObject> LoadSceneNode(const SceneNode& record,
                                                   engine::Ref<engine::Transform> parent) const;
    static void UnloadSceneNode(engine::Ref<engine::SceneObject> chunk);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct LoadedChunk {
        engine::Ref<engine::SceneObject> object;
        size_t order = 0;
    };

    /// It runs on the shared host, so it holds the loader by a handle.
    static engine::Routine HandlderSceneNode(engine::Ref<SceneAssetsManager> self, SceneNodeList visible,
                                             engine::Ref<engine::Transform> parent, engine::Vec3 center);
    /// False when it was loaded already.
    bool Load(const std::shared_ptr<SceneNode>& record, engine::Ref<engine::Transform> parent);
    void Unload(const std::shared_ptr<SceneNode>& record);
    /// In the order of loading.
    SceneNodeList RecordsFarFrom(engine::Vec3 center) const;
    bool FillsAFrame(int count) const { return count % std::max(createSceneNodeCount, 1) == 0; }

    static inline engine::Ref<SceneAssetsManager> _instance;

    std::unordered_map<std::shared_ptr<SceneNode>, LoadedChunk> loadedSceneNodes;
    size_t loadCount = 0;
    engine::RoutineHandle mCoroutine;
    bool _loaded = false;
};

}  // namespace lumora
