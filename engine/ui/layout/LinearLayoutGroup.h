#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Puts the children in one row or one column.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayoutGroup>& type);

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { ChangeLayout(spacing, value); }

    /// Whether the children get the width or height that they ask for, rather than keeping their own.
    bool ControlsWidth() const { return controlsSize[0]; }
    void SetControlWidth(bool value) { ChangeLayout(controlsSize[0], value); }
    bool ControlsHeight() const { return controlsSize[1]; }
    void SetControlHeight(bool value) { ChangeLayout(controlsSize[1], value); }
    /// Whether all children share the spare room, rather than only those that ask for it.
    bool ExpandsWidth() const { return expands[0]; }
    void SetExpandWidth(bool value) { ChangeLayout(expands[0], value); }
    bool ExpandsHeight() const { return expands[1]; }
    void SetExpandHeight(bool value) { ChangeLayout(expands[1], value); }

    void ArrangeChildren(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

    SizeWish WishOfChildren(int axis) override;

private:
    SizeWish WishOf(const RectTransform& child, int axis) const;

    int mainAxis;
    float spacing = 0;
    std::array<bool, 2> controlsSize{};
    std::array<bool, 2> expands{};
    std::vector<SizeWish> wishes;  ///< Of the children, along the axis that was measured last.
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);

    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    static void Describe(TypeBuilder<VerticalLayoutGroup>& type);

    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
