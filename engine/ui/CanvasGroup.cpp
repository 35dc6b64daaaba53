/*
 * Exposes a group's settings to reflection and refreshes the tint of the controls below whenever
 * its say over their interactability changes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/Control.h"

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<UiComponent>()
        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, Stored | Scripted)
        .Property("takesHits", &CanvasGroup::TakesHits, &CanvasGroup::SetTakesHits, Stored | Scripted)
        .Property("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable,
                  Stored | Scripted);
}

void CanvasGroup::SetInteractable(bool value) {
    if (Assign(interactable, value)) RefreshControls();
}

void CanvasGroup::OnEnable() {
    UiComponent::OnEnable();
    // A group that leaves its controls interactable makes no difference to them when it comes or
    // goes, so the walk is spared.
    if (!interactable) RefreshControls();
}

void CanvasGroup::OnDisable() {
    UiComponent::OnDisable();
    if (!interactable) RefreshControls();
}

void CanvasGroup::RefreshControls() {
    for (const Ref<Control>& control : Owner().GetComponentsInChildren<Control>()) control->RefreshTint();
}

}  // namespace engine
