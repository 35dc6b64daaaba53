/*
 * Describes the check point and the billboard marker to the registry, and opens or closes a check
 * point by switching its whole object.
 */
#include "client/world/markers/SceneMarkers.h"

#include "client/core/util/DebugLog.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace lumora {

void SceneCheckPoint::Describe(TypeBuilder<SceneCheckPoint>& type) {
    type.Field("index", &SceneCheckPoint::index, Stored | Scripted)
        .Field("rush", &SceneCheckPoint::rush, Stored | Scripted)
        .Method("Stop", &SceneCheckPoint::Stop)
        .Method("Reset", &SceneCheckPoint::Reset);
}

void SceneCheckPoint::Stop() {
    // The log line is written here only, so a check point deactivated by other means leaves no
    // such trace.
    DebugLog::Info("The check point {} is stopped", Owner().Name());
    Owner().SetActive(false);
}

void SceneCheckPoint::Reset() {
    Owner().SetActive(true);
}

void SceneCheckPoint::OnEnable() {
    // This runs at each enabling, so a Reset that follows a Stop turns carving on again too.
    for (const Ref<NavMeshObstacle>& obstacle : Owner().GetComponentsInChildren<NavMeshObstacle>()) {
        obstacle->carving = true;
    }
}

void VY_SceneBillboardMarker::Describe(TypeBuilder<VY_SceneBillboardMarker>& type) {
    type.Field("Render", &VY_SceneBillboardMarker::Render, Stored | Scripted)
        .Field("Transf", &VY_SceneBillboardMarker::Transf, Stored | Scripted);
}

}  // namespace lumora
