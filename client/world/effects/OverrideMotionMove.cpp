/*
 * Adds the animator's movement and turn of the current step to the object's transform whenever
 * root motion is handed to it.
 */
#include "client/world/effects/OverrideMotionMove.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void OverrideMotionMove::Describe(TypeBuilder<OverrideMotionMove>& type) {
    type.Field("animator", &OverrideMotionMove::animator, Stored);
}

void OverrideMotionMove::OnRootMotion() {
    if (!animator) animator = Owner().GetComponent<Animator>();
    // With no animator set or found, it switches itself off instead of searching at every call.
    if (!animator) return SetEnabled(false);
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + animator->DeltaPosition());
    transform.SetRotation(transform.Rotation() * animator->DeltaRotation());
}

}  // namespace lumora
