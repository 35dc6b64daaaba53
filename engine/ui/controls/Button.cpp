/*
 * Passes a pointer click on to the stored calls and the `onClick` listeners, unless `CanInteract`
 * refuses.
 */
#include "engine/ui/controls/Button.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Control>().Event("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (CanInteract()) Announce(onClick);
}

}  // namespace engine
