/*
 * Measuring gathers the children that take part, asks the derived group for their combined wish
 * and stores it with the padding added. Arranging then uses Room and Place to turn stretches,
 * counted from the left or top, into anchored positions. Measure has to run before Children or
 * LayoutWish is read, as both return what it last stored. The child list is shared by both axes
 * and rebuilt on each call, while the wishes are kept per axis.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

void Padding::Describe(TypeBuilder<Padding>& type) {
    type.Constructor<float, float, float, float>()
        .Field("left", &Padding::left, Stored | Scripted)
        .Field("right", &Padding::right, Stored | Scripted)
        .Field("top", &Padding::top, Stored | Scripted)
        .Field("bottom", &Padding::bottom, Stored | Scripted);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Base<LayoutDriver>()
        .Property("padding", &LayoutGroup::GetPadding, &LayoutGroup::SetPadding, Stored | Scripted)
        .Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment,
                  Stored | Scripted);
}

void LayoutGroup::Measure(int axis) {
    children.clear();
    for (const SceneObject* child : Owner().Children()) {
        const RectTransform* place = child->IsActive() ? RectTransform::Of(*child) : nullptr;
        const auto* element = place ? place->FindMember<LayoutElement>() : nullptr;
        if (place && !(element && element->IgnoresLayout())) children.emplace_back(place);
    }
    // The list must be complete here, since derived groups read it through Children(). The
    // flexible part is a weight and not a length, so the padding is left out of it.
    const SizeWish wish = WishOfChildren(axis);
    measured[axis] = {wish.min + PaddingAlong(axis), wish.preferred + PaddingAlong(axis), wish.flexible};
}

Stretch LayoutGroup::Room(int axis) const {
    return {axis == 0 ? padding.left : padding.top, GetRectTransform().Size()[axis] - PaddingAlong(axis)};
}

void LayoutGroup::Place(RectTransform& child, int axis, Stretch stretch) {
    const Vec2 topLeft(0, 1);
    if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft) child.SetAnchors(topLeft, topLeft);
    child.SetLength(axis, stretch.size);
    Vec2 position = child.AnchoredPosition();
    // The position is that of the pivot, with y pointing up from the top anchor. A vertical start
    // of 10, a size of 40 and a pivot y of 0.5 give -10 - 20 = -30.
    position[axis] = axis == 0 ? stretch.start + stretch.size * child.Pivot().x
                               : -stretch.start - stretch.size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

}  // namespace engine
