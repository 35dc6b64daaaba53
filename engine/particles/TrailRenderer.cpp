/*
 * Feeds the object's world position into a trail path once in each effects phase.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Base<RibbonRenderer>()
        .Field("time", &TrailRenderer::time, Stored | Scripted)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance, Stored | Scripted)
        .Field("emitting", &TrailRenderer::emitting, Stored | Scripted)
        .Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnCreate() {
    // Joined from creation to destruction, not while enabled, so that the path ages and grows even
    // when nothing is drawn.
    SetJoined(true);
}

void TrailRenderer::OnDestroy() {
    SetJoined(false);
    RibbonRenderer::OnDestroy();
}

void TrailRenderer::OnPhase() {
    // Ageing comes first, so that a head added in this phase starts at age 0.
    path.Age(Time::Delta(), time);
    if (emitting && Owner().IsActive()) path.Extend(GetTransform().Position(), minVertexDistance);
}

}  // namespace engine
