/*
 * Describes a placed scene object to the registry and keeps what is seen of it in step with its
 * values. Visibility is pushed to the renderers when it changes and once more on creation, whereas
 * the label is rewritten on every update.
 */
#include "client/world/markers/SceneDynamicObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/WorldText.h"

using namespace engine;

namespace lumora {

void ScenePatrolPoint::Describe(TypeBuilder<ScenePatrolPoint>& type) {
    type.Field("point", &ScenePatrolPoint::point, Stored | Scripted)
        .Field("idleTime", &ScenePatrolPoint::idleTime, Stored | Scripted)
        .Field("section", &ScenePatrolPoint::section, Stored | Scripted);
}

void SceneDynamicObject::Describe(TypeBuilder<SceneDynamicObject>& type) {
    using Self = SceneDynamicObject;
    // Most entries are bound straight to members. `visable` goes through its getter and setter
    // instead, so that a value assigned by a scene or a script also reaches the renderers.
    type.Field("customType", &Self::customType, Stored | Scripted)
        .Field("configID", &Self::configID, Stored | Scripted)
        .Field("terrain", &Self::terrain, Stored | Scripted)
        .Field("checkPoint", &Self::checkPoint, Stored | Scripted)
        .Field("groupId", &Self::groupId, Stored | Scripted)
        .Field("navMeshType", &Self::navMeshType, Stored | Scripted)
        .Field("count", &Self::count, Stored | Scripted)
        .Field("patrolList", &Self::patrolList, Stored | Scripted)
        .Field("patrolCorners", &Self::patrolCorners, Stored | Scripted)
        .Field("bornDelay", &Self::bornDelay, Stored | Scripted)
        .Field("startEffectName", &Self::startEffectName, Stored | Scripted)
        .Field("bezierCurveOffsetYStr", &Self::bezierCurveOffsetYStr, Stored | Scripted)
        .Field("cameraArgs", &Self::cameraArgs, Stored | Scripted)
        .Property("visable", &Self::visable, &Self::SetVisable, Stored | Scripted);
}

void SceneDynamicObject::SetVisable(bool show) {
    // The new value is stored before ShowRenderers reads it. On a new object SetVisable(false)
    // replaces true and disables the renderers; a second such call finds false and touches
    // nothing.
    if (std::exchange(isVisible, show) != show) ShowRenderers();
}

void SceneDynamicObject::OnCreate() {
    // A scene file may switch a renderer on after it has given this value.
    if (!isVisible) ShowRenderers();
}

void SceneDynamicObject::OnUpdate() {
    if (!terrain) {
        Owner().Destroy();
        return;
    }
    if (Owner().ChildCount() == 0) return;
    // The text is set on each update, so a changed `configID` shows by the next one, and text put
    // there by other code does not last.
    if (const Ref<WorldText> label = Owner().Child(0).GetComponent<WorldText>()) label->text = configID;
}

void SceneDynamicObject::ShowRenderers() {
    // Inactive children are included, so one that is activated later already has the right state.
    for (const Ref<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>(Inactive::Included)) {
        if (renderer) renderer->SetEnabled(isVisible);
    }
}

}  // namespace lumora
