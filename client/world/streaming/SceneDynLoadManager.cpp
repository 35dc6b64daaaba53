/*
 * Decides when streaming runs. Every few frames it compares the player's position with that of the
 * last update, and once he has moved far enough it hands a square around him to the tree, which
 * queries it and calls the loader.
 */
#include "client/world/streaming/SceneDynLoadManager.h"

#include "client/world/streaming/SceneAssetsManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace lumora {

void SceneDynLoadManager::Describe(TypeBuilder<SceneDynLoadManager>& type) {
    using Self = SceneDynLoadManager;
    type.Requires<QuadTreeSceneManager>()
        .Field("player", &Self::player, Stored | Scripted)
        .Field("checkDistance", &Self::checkDistance, Stored | Scripted)
        .Field("loadDistance", &Self::loadDistance, Stored | Scripted)
        .Field("unloadDistance", &Self::unloadDistance, Stored | Scripted)
        .Field("updateFrameInterval", &Self::updateFrameInterval, Stored | Scripted)
        .Method("GetPlayerVisibleArea", &Self::GetPlayerVisibleArea)
        .Message("UpdateSceneNodes", &Self::UpdateSceneNodes);
}

Rect SceneDynLoadManager::GetPlayerVisibleArea() const {
    const Vec3 position = player->GetTransform().Position();
    const auto half = static_cast<float>(loadDistance);
    // The y of the rectangle is the world's z. A player at x 10, z -20 with a distance of 50 gives
    // the corner (-40, -70) and sides of 100.
    return {position.x - half, position.z - half, 2 * half, 2 * half};
}

void SceneDynLoadManager::UpdateSceneNodes() {
    // This radius should exceed the half diagonal of the load square, about 71 for a distance of
    // 50, or chunks in its corners are made and destroyed in the same pass.
    SceneAssetsManager::Instance()->unloadDistance = unloadDistance;
    lastPositon = player->GetTransform().Position();
    quadTreeMgr->UpdateSceneNodes(*lastPositon, GetPlayerVisibleArea());
}

void SceneDynLoadManager::OnEnable() {
    quadTreeMgr = Owner().GetComponent<QuadTreeSceneManager>();
    // With no last position, the next check streams even if the player stands still.
    lastPositon.reset();
}

void SceneDynLoadManager::OnUpdate() {
    // The lower limit of 1 avoids a division by zero.
    if (!player || Time::FrameCount() % std::max(updateFrameInterval, 1) != 0) return;
    const Ref<SceneAssetsManager> loader = SceneAssetsManager::Instance();
    if (!loader || !loader->loaded()) return;
    if (lastPositon && glm::distance(player->GetTransform().Position(), *lastPositon) < checkDistance) return;
    UpdateSceneNodes();
}

}  // namespace lumora
