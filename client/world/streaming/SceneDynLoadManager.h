#pragma once

#include "client/world/streaming/QuadTreeSceneManager.h"

namespace lumora {

/// Watches the player, and sets off the streaming whenever he has moved far enough.
class SceneDynLoadManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneDynLoadManager>& type);

    engine::Ref<engine::SceneObject> player;  ///< Nothing streams without one.
    float checkDistance = 10;                 ///< How far he must have moved since the last update.
    int loadDistance = 50;                    ///< Half the side of the square in which chunks are loaded.
    int unloadDistance = 150;                 ///< The radius outside which they are destroyed.
    int updateFrameInterval = 5;              ///< It looks only at every so many frames.

    engine::Rect GetPlayerVisibleArea() const;
    /// Streams now, however little the player has moved.
    void UpdateSceneNodes();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    std::optional<engine::Vec3> lastPositon;
    engine::Ref<QuadTreeSceneManager> quadTreeMgr;
};

}  // namespace lumora
