/*
 * Moves, scales and turns a model by stored amounts on request, and turns another object against
 * its target in each late update.
 */
#include "client/ui/parts/ModelPlacing.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float HalfTurn = 180;

}  // namespace

void UIModelRoot::Describe(TypeBuilder<UIModelRoot>& type) {
    type.Field("Offset", &UIModelRoot::Offset, Stored | Scripted)
        .Field("offsetScale", &UIModelRoot::offsetScale, Stored | Scripted)
        .Field("angle", &UIModelRoot::angle, Stored | Scripted)
        .Method("UpdateContent", &UIModelRoot::UpdateContent);
}

void UIModelRoot::UpdateContent() {
    Transform& place = GetTransform();
    place.SetLocalPosition(place.LocalPosition() + Offset);
    // With an offsetScale of 2, a scale of 1 becomes 2 after one call and 4 after the next.
    place.SetLocalScale(place.LocalScale() * offsetScale);
    place.SetLocalEulerAngles(angle);
}

void FollowRotation::Describe(TypeBuilder<FollowRotation>& type) {
    type.Field("target", &FollowRotation::target, Stored | Scripted);
}

void FollowRotation::OnLateUpdate() {
    if (!target) return;
    Vec3 angles = GetTransform().LocalEulerAngles();
    // Only y is replaced, so the other two angles stay as they were. A target at 30 gives -150,
    // the same heading as 210.
    angles.y = target->LocalEulerAngles().y - HalfTurn;
    GetTransform().SetLocalEulerAngles(angles);
}

}  // namespace lumora
