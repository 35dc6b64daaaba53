#pragma once

#include <array>

#include "engine/ui/Alignment.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

struct Padding {
    static void Describe(TypeBuilder<Padding>& type);

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const Padding&) const = default;
};

/// Places the active children of its object, from the top left, and asks for the room that they need.
class LayoutGroup : public LayoutDriver {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value) { ChangeLayout(padding, value); }
    Alignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment value) { ChangeLayout(childAlignment, value); }

    SizeWish LayoutWish(int axis) override { return measured[axis]; }
    void Measure(int axis) final;

protected:
    /// Without the padding.
    virtual SizeWish WishOfChildren(int axis) = 0;

    /// The children that take part, as of the last `Measure`.
    const std::vector<Ref<RectTransform>>& Children() const { return children; }
    /// The rectangle inside the padding.
    Stretch Room(int axis) const;
    /// Anchors the child to the top left corner and puts it there.
    static void Place(RectTransform& child, int axis, Stretch stretch);

private:
    float PaddingAlong(int axis) const;

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
    std::vector<Ref<RectTransform>> children;
    std::array<SizeWish, 2> measured;
};

}  // namespace engine
