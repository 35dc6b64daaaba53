/*
 * Lays children out in a row or a column with the same code, the main axis being fixed by what the
 * two concrete classes pass to the constructor. WishOfChildren fills the list of wishes for one
 * axis, and ArrangeChildren reads it back. An axis must therefore be arranged before the other one
 * is measured, or the wrong wishes are used. Along the main axis the wishes are added up and the
 * room is shared out; across it each child is fitted by itself.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/ContentSizeFitter.h"

namespace engine {

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type) {
    using Self = LinearLayoutGroup;
    type.Base<LayoutGroup>()
        .Property("spacing", &Self::Spacing, &Self::SetSpacing, Stored | Scripted)
        .Property("controlWidth", &Self::ControlsWidth, &Self::SetControlWidth, Stored | Scripted)
        .Property("controlHeight", &Self::ControlsHeight, &Self::SetControlHeight, Stored | Scripted)
        .Property("expandWidth", &Self::ExpandsWidth, &Self::SetExpandWidth, Stored | Scripted)
        .Property("expandHeight", &Self::ExpandsHeight, &Self::SetExpandHeight, Stored | Scripted);
}

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type) {
    type.Base<LinearLayoutGroup>();
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type) {
    type.Base<LinearLayoutGroup>();
}

SizeWish LinearLayoutGroup::WishOfChildren(int axis) {
    wishes.clear();
    for (const Ref<RectTransform>& child : Children()) {
        // A child that keeps its own size may get that from a fitter, which must then have its say first.
        auto* fitter = controlsSize[axis] ? nullptr : child->FindMember<ContentSizeFitter>();
        if (fitter) fitter->ArrangeSelf(axis);
        wishes.push_back(WishOf(*child, axis));
    }
    return axis == mainAxis ? WishInRow(wishes, spacing) : WishAcross(wishes);
}

SizeWish LinearLayoutGroup::WishOf(const RectTransform& child, int axis) const {
    const float own = child.SizeDelta()[axis];
    SizeWish wish = controlsSize[axis] ? Layout::WishOf(child, axis) : SizeWish{own, own, 0};
    // This is a lower bound, so a child that asks for more keeps its larger share: weights of 1
    // and 3 still split the spare room into a quarter and three quarters.
    if (expands[axis]) wish.flexible = std::max(wish.flexible, 1.0f);
    return wish;
}

void LinearLayoutGroup::ArrangeChildren(int axis) {
    const float leading = LeadingShare(ChildAlignment())[axis];
    // Across the main axis the row stays empty and is not indexed below.
    const std::vector<Stretch> row =
        axis == mainAxis ? ShareRow(wishes, Room(axis), spacing, leading) : std::vector<Stretch>();
    for (size_t index = 0; index < std::min(wishes.size(), Children().size()); ++index) {
        Stretch stretch = axis == mainAxis ? row[index] : FitAcross(wishes[index], Room(axis), leading);
        // The stretch is now the child's slot. With equal minimum and preferred sizes and no
        // flexible weight, FitAcross returns the child's own size and aligns it in the slot: a
        // child of 40 in a slot of 100 with a leading share of 0.5 starts 30 in.
        if (!controlsSize[axis])
            stretch = FitAcross({wishes[index].min, wishes[index].min, 0}, stretch, leading);
        Place(*Children()[index], axis, stretch);
    }
}

}  // namespace engine
