#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/events/PointerEvent.h"

namespace engine {

/// What happens when content is dragged past its end.
enum class ScrollLimit { None, Elastic, Clamped };

/// Moves `content` behind a viewport by drags and the wheel, and lets it coast. It runs on real time. Put a
/// `Mask` on the viewport to hide what lies outside, and give it or the content a graphic for pointers to
/// hit.
class ScrollArea : public UiComponent, public DragHandler, public WheelHandler {
public:
    static void Describe(TypeBuilder<ScrollArea>& type);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  ///< The area's own rectangle when none is set.
    bool horizontal = true;
    bool vertical = true;
    ScrollLimit limit = ScrollLimit::Elastic;
    float elasticity = 0.1f;  ///< About the seconds that it takes to spring back.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of its speed that coasting keeps after a second.
    float wheelStep = 60;             ///< Units for each notch.
    Vec2 velocity;                    ///< Of the content, in units a second.
    /// Raised with the normalised position, in the late update of a frame in which the content moved or
    /// resized.
    Signal<Vec2> onValueChanged;

    RectTransform& View() const { return viewport ? *viewport : GetRectTransform(); }

    /// 0 shows the content's left or bottom end and 1 its right or top end. Both bring pending layouts up to
    /// date.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Along one axis: 0 is x, 1 is y.
    void SetNormalizedAlong(int axis, float position);
    void StopMovement() { velocity = {}; }

    void OnDragPossible(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    struct Grip {
        int pointerId = 0;
        Vec2 pointer;  ///< In the viewport's space.
        Vec2 content;
    };

    void OnLateUpdate() override;

    Vec2 FreeAxes() const { return Vec2(horizontal, vertical); }
    /// In the viewport's space, and grown about its pivot to at least the viewport's size.
    Rect ContentBox() const;
    /// How far the content would be past its ends if it moved by `step`.
    Vec2 Overshoot(Vec2 step = {}) const;
    Vec2 Normalized() const;
    void MoveBy(Vec2 step);
    void Coast(float seconds);

    std::optional<Grip> grip;
    Vec2 lastPosition;
    std::optional<Rect> announcedBox;
};

}  // namespace engine
