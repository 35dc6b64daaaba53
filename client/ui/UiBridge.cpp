/*
 * Keeps a label's object active, placed and alive in step with the component that refers to it.
 */
#include "client/ui/UiBridge.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void UiBridge::Describe(TypeBuilder<UiBridge>& type) {
    type.Field("TextComponent", &UiBridge::TextComponent, Stored | Scripted)
        .Field("IsUpdate", &UiBridge::IsUpdate, Stored | Scripted)
        .Property("text", &UiBridge::Text, &UiBridge::SetText);
}

void UiBridge::OnDestroy() {
    // Destroys the label's whole object, not just the label; it may already be gone.
    if (TextComponent) TextComponent->Owner().Destroy();
}

void UiBridge::OnLateUpdate() {
    // Copies the position only; rotation and scale stay the label's own.
    if (IsUpdate && TextComponent) TextComponent->GetTransform().SetPosition(GetTransform().Position());
}

void UiBridge::ShowLabel(bool shown) const {
    if (TextComponent) TextComponent->Owner().SetActive(shown);
}

}  // namespace lumora
