/*
 * Ties a component to the rectangle of its object, listing it there while it is enabled and
 * passing on requests for a new layout or picture.
 */
#include "engine/ui/UiComponent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

void UiComponent::Describe(TypeBuilder<UiComponent>& type) {
    type.Requires<RectTransform>()
        .Property("rectTransform", &UiComponent::GetRectTransform)
        .Property("rootCanvas", &UiComponent::RootCanvas);
}

Ref<Canvas> UiComponent::RootCanvas() const {
    return Canvas::RootOf(Owner());
}

void UiComponent::MarkLayoutDirty() {
    if (IsActiveAndEnabled()) Layout::MarkDirty(GetRectTransform());
}

void UiComponent::MarkCanvasDirty() {
    if (IsActiveAndEnabled()) GetRectTransform().MarkCanvasDirty();
}

void UiComponent::OnEnable() {
    // Comes first, as the two calls below need the rectangle.
    Owner().GetOrAddComponent<RectTransform>()->members.push_back(this);
    MarkCanvasDirty();
    MarkLayoutDirty();
}

// Marks the rectangle directly, because the component's own Mark methods do nothing unless it is
// active and enabled.
void UiComponent::OnDisable() {
    RectTransform& place = GetRectTransform();
    std::erase(place.members, this);
    place.MarkCanvasDirty();
    Layout::MarkDirty(place);
}

}  // namespace engine
