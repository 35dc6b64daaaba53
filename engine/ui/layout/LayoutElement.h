#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Says what its object asks of a layout, over what its other components ask. A negative number leaves that
/// part to them.
class LayoutElement : public UiComponent {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    Vec2 MinSize() const { return minSize; }
    void SetMinSize(Vec2 value) { ChangeLayout(minSize, value); }
    Vec2 PreferredSize() const { return preferredSize; }
    void SetPreferredSize(Vec2 value) { ChangeLayout(preferredSize, value); }
    Vec2 FlexibleSize() const { return flexibleSize; }
    void SetFlexibleSize(Vec2 value) { ChangeLayout(flexibleSize, value); }
    /// The group above leaves the object where it is.
    bool IgnoresLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { ChangeLayout(ignoreLayout, value); }

    SizeWish LayoutWish(int axis) override {
        return {minSize[axis], preferredSize[axis], flexibleSize[axis]};
    }
    int LayoutPriority() const override { return 1; }

private:
    Vec2 minSize{NoWish};
    Vec2 preferredSize{NoWish};
    Vec2 flexibleSize{NoWish};
    bool ignoreLayout = false;
};

}  // namespace engine
