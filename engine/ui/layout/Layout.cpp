/*
 * Collects rectangles whose layout changed and lays them out again. MarkDirty queues the outermost
 * affected rectangle, RebuildDirty works through the queue, and RebuildNow measures from the
 * children up and arranges from the parents down, one axis after the other. The queue and its
 * rebuilding flag are shared by all layouts.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

struct LayoutQueue {
    std::vector<Ref<RectTransform>> dirty;
    bool rebuilding = false;
};

void ForEachDriver(const RectTransform& place, void (LayoutDriver::*step)(int), int axis) {
    // Counts by index and reads the size anew each time, so a step that changes the members leaves
    // no stale iterator.
    for (size_t index = 0; index < place.Members().size(); ++index) {
        if (auto* driver = dynamic_cast<LayoutDriver*>(place.Members()[index])) (driver->*step)(axis);
    }
}

void ForEachActiveChild(const RectTransform& place, void (*visit)(const RectTransform&, int), int axis) {
    for (int index = 0; index < place.Owner().ChildCount(); ++index) {
        const SceneObject& child = place.Owner().Child(index);
        if (const RectTransform* childPlace = child.IsActive() ? RectTransform::Of(child) : nullptr)
            visit(*childPlace, axis);
    }
}

void Measure(const RectTransform& place, int axis) {
    ForEachActiveChild(place, &Measure, axis);
    ForEachDriver(place, &LayoutDriver::Measure, axis);
}

void Arrange(const RectTransform& place, int axis) {
    ForEachDriver(place, &LayoutDriver::ArrangeSelf, axis);
    ForEachDriver(place, &LayoutDriver::ArrangeChildren, axis);
    ForEachActiveChild(place, &Arrange, axis);
}

/// The largest of the values that come with the highest priority.
struct Vote {
    float value = 0;
    int priority = INT32_MIN;

    void Cast(float wished, int wishPriority) {
        // Written this way round, the test turns away NaN as well as negative numbers. After 50 at
        // priority 0, a 30 at priority 1 replaces it, and a 40 at priority 1 then raises it to 40.
        // Without any vote the value stays 0.
        if (!(wished >= 0) || wishPriority < priority) return;
        value = wishPriority > priority ? wished : std::max(value, wished);
        priority = wishPriority;
    }
};

}  // namespace

void LayoutDriver::Describe(TypeBuilder<LayoutDriver>& type) {
    type.Base<UiComponent>();
}

void Layout::RebuildNow(RectTransform& root) {
    // The changes that a layout makes need no second one: it goes on to everything below them anyway.
    const bool wasRebuilding = std::exchange(Immortal<LayoutQueue>().rebuilding, true);
    const Vec2 formerSize = root.Size();
    Guarded([&] {
        // Widths are arranged before heights are measured, since a height can follow from a width,
        // as the rows of a wrapping grid do.
        for (int axis : {0, 1}) {
            Measure(root, axis);
            Arrange(root, axis);
        }
    });
    // Restores the former value instead of false, so a rebuild inside another does not end the
    // outer one's protection. It must come before MarkDirty, which does nothing while the flag is
    // set.
    Immortal<LayoutQueue>().rebuilding = wasRebuilding;
    auto* parent = dynamic_cast<RectTransform*>(root.Parent());
    if (parent && root.Size() != formerSize && parent->FindMember<LayoutGroup>()) MarkDirty(*parent);
}

void Layout::MarkDirty(RectTransform& changed) {
    LayoutQueue& queue = Immortal<LayoutQueue>();
    if (queue.rebuilding || !changed.Owner().IsActive()) return;
    RectTransform* outermost = &changed;
    // Climbs only while the direct parent has a layout group; a parent without one ends the chain,
    // even if there are groups further up.
    while (auto* parent = dynamic_cast<RectTransform*>(outermost->Parent())) {
        if (!parent->FindMember<LayoutGroup>()) break;
        outermost = parent;
    }
    // The flag keeps a rectangle from being queued twice.
    if (outermost->FindMember<LayoutDriver>() && !std::exchange(outermost->awaitsLayout, true))
        queue.dirty.push_back(outermost);
}

void Layout::RebuildDirty() {
    std::vector<Ref<RectTransform>>& dirty = Immortal<LayoutQueue>().dirty;
    if (Immortal<LayoutQueue>().rebuilding) return;
    // A rebuild may queue a parent, so the list can grow during this loop. The flags are cleared
    // only afterwards: each rectangle enters once a pass, and the loop ends.
    for (size_t index = 0; index < dirty.size(); ++index) {
        if (RectTransform* root = dirty[index].Get()) RebuildNow(*root);
    }
    for (const Ref<RectTransform>& root : dirty) {
        if (root) root->awaitsLayout = false;
    }
    dirty.clear();
}

// Votes on each part separately, so one component may decide the minimum and another the preferred
// size. The preferred size is raised to the minimum: 80 and 50 give 80.
SizeWish Layout::WishOf(const RectTransform& place, int axis) {
    Vote min;
    Vote preferred;
    Vote flexible;
    for (UiComponent* member : place.Members()) {
        const SizeWish wish = member->LayoutWish(axis);
        min.Cast(wish.min, member->LayoutPriority());
        preferred.Cast(wish.preferred, member->LayoutPriority());
        flexible.Cast(wish.flexible, member->LayoutPriority());
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

Vec2 Layout::PreferredSize(const RectTransform& place) {
    return {WishOf(place, 0).preferred, WishOf(place, 1).preferred};
}

}  // namespace engine
