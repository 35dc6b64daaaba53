/*
 * Tracks the pointer state of a control, turns it into a tint and passes events to the calls
 * stored with it. Pointer, enable, parent and `interactable` changes end in `RefreshTint`, which
 * works the colour out afresh from the flags.
 */
#include "engine/ui/controls/Control.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void StoredCall::Describe(TypeBuilder<StoredCall>& type) {
    type.Field("target", &StoredCall::target, Stored).Field("method", &StoredCall::method, Stored);
}

void Control::Describe(TypeBuilder<Control>& type) {
    type.Base<UiComponent>()
        .Field("targetGraphic", &Control::targetGraphic, Stored | Scripted)
        .Field("transition", &Control::transition, Stored | Scripted)
        .Field("hoverTint", &Control::hoverTint, Stored | Scripted)
        .Field("pressedTint", &Control::pressedTint, Stored | Scripted)
        .Field("disabledTint", &Control::disabledTint, Stored | Scripted)
        .Field("calls", &Control::calls, Stored)
        .Property("interactable", &Control::IsInteractable, &Control::SetInteractable, Stored | Scripted);
}

void Control::SetInteractable(bool value) {
    if (Assign(interactable, value)) RefreshTint();
}

bool Control::CanInteract() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Starts at the control's own object, so a group there counts too. One group that is not
    // interactable is enough to refuse, however far up, while a disabled group is passed over.
    for (Ref<SceneObject> above = Owner(); above; above = above->Parent()) {
        const auto* group = above->FindComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return true;
}

void Control::RefreshTint() {
    if (transition == Transition::None) return;
    const Ref<Graphic> graphic = targetGraphic ? targetGraphic : Owner().GetComponent<Graphic>();
    if (graphic) graphic->SetTint(CurrentTint());
}

void Control::OnPointerEnter(const PointerEvent&) {
    isHovered = true;
    RefreshTint();
}

void Control::OnPointerExit(const PointerEvent&) {
    isHovered = false;
    RefreshTint();
}

void Control::OnPointerDown(const PointerEvent&) {
    isPressed = true;
    RefreshTint();
}

void Control::OnPointerUp(const PointerEvent&) {
    isPressed = false;
    RefreshTint();
}

void Control::OnEnable() {
    UiComponent::OnEnable();
    RefreshTint();
}

void Control::OnDisable() {
    UiComponent::OnDisable();
    // Forgotten here, because an exit or release that does not reach the control would otherwise
    // leave it tinted when it is enabled again.
    isHovered = isPressed = false;
    RefreshTint();
}

Color Control::CurrentTint() const {
    // The order is the priority: a disabled component leaves its graphic untinted, and pressed
    // wins over hovered.
    if (!IsActiveAndEnabled()) return Color::White();
    if (!CanInteract()) return disabledTint;
    if (isPressed) return pressedTint;
    return isHovered ? hoverTint : Color::White();
}

void Control::RunCalls(const Value& argument) {
    for (const StoredCall& call : calls) {
        // A call without a target is skipped, and the rest still run.
        if (call.target) call.target->SendMessage(call.method, argument);
    }
}

}  // namespace engine
