/*
 * Sets its own rectangle's length on each axis to the minimum or preferred size that
 * Layout::WishOf reports.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    using Self = ContentSizeFitter;
    type.Base<LayoutDriver>()
        .Property("horizontalFit", &Self::HorizontalFit, &Self::SetHorizontalFit, Stored | Scripted)
        .Property("verticalFit", &Self::VerticalFit, &Self::SetVerticalFit, Stored | Scripted);
}

// Runs after Measure for the same axis, so the wishes of a layout group here are already fresh.
// Free leaves the length alone.
void ContentSizeFitter::ArrangeSelf(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Free) return;
    const SizeWish wish = Layout::WishOf(GetRectTransform(), axis);
    GetRectTransform().SetLength(axis, fit == FitMode::MinSize ? wish.min : wish.preferred);
}

}  // namespace engine
