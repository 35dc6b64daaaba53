#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// A component that sizes or places rectangles. All widths of a hierarchy are settled before any height.
class LayoutDriver : public UiComponent {
public:
    static void Describe(TypeBuilder<LayoutDriver>& type);

    /// Called on children before their parents.
    virtual void Measure(int /*axis*/) {}
    /// Called on parents before their children; on one object, all `ArrangeSelf` come first.
    virtual void ArrangeSelf(int /*axis*/) {}
    virtual void ArrangeChildren(int /*axis*/) {}
};

/// Runs the layout drivers: by itself once a frame for what changed, or at once.
class Layout {
public:
    /// Lays out the rectangle and everything active below it.
    static void RebuildNow(RectTransform& root);
    /// Notes a change for the outermost layout group that the rectangle takes part in.
    static void MarkDirty(RectTransform& changed);
    static void RebuildDirty();

    /// What the object's components ask for together. For a layout group that is as of its last layout.
    static SizeWish WishOf(const RectTransform& place, int axis);
    static Vec2 PreferredSize(const RectTransform& place);
};

}  // namespace engine
