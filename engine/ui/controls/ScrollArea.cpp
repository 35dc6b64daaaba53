/*
 * Moves a content rectangle within a view by drag, wheel, script and its own momentum. Drag, wheel
 * and coasting each work out a step, `Overshoot` tells how far it would go past an end, and
 * `MoveBy` applies what is left. The late update either measures the speed of a drag or lets the
 * content coast, and then announces a move. Places are measured with `ContentBox`, so the late
 * update and the access to the normalized position rebuild the layout first.
 */
#include "engine/ui/controls/ScrollArea.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

constexpr float RestingSpeed = 1;
constexpr float RestingDistance = 0.05f;
/// How quickly the measured speed of a drag forgets the past, per second.
constexpr float SpeedTracking = 15;
constexpr float BandStiffness = 0.55f;

/// How far content follows a pull past its end: ever less, and never a whole view.
float RubberBand(float pull, float viewLength) {
    if (!(viewLength > 0)) return 0;
    // In a view of 100, a pull of 100 moves the content by about 35 and a pull of 1000 by about
    // 85.
    return std::copysign(viewLength * (1 - 1 / (std::abs(pull) * BandStiffness / viewLength + 1)), pull);
}

template <int Axis>
float PositionAlong(const ScrollArea& area) {
    return area.NormalizedPosition()[Axis];
}

template <int Axis>
void SetPositionAlong(ScrollArea& area, float position) {
    area.SetNormalizedAlong(Axis, position);
}

}  // namespace

void ScrollArea::Describe(TypeBuilder<ScrollArea>& type) {
    using Self = ScrollArea;
    type.Base<UiComponent>()
        .Field("content", &Self::content, Stored | Scripted)
        .Field("viewport", &Self::viewport, Stored | Scripted)
        .Field("horizontal", &Self::horizontal, Stored | Scripted)
        .Field("vertical", &Self::vertical, Stored | Scripted)
        .Field("limit", &Self::limit, Stored | Scripted)
        .Field("elasticity", &Self::elasticity, Stored | Scripted)
        .Field("inertia", &Self::inertia, Stored | Scripted)
        .Field("decelerationRate", &Self::decelerationRate, Stored | Scripted)
        .Field("wheelStep", &Self::wheelStep, Stored | Scripted)
        .Field("velocity", &Self::velocity, Scripted)
        .Property("normalizedPosition", &Self::NormalizedPosition, &Self::SetNormalizedPosition)
        .Property("horizontalPosition", &PositionAlong<0>, &SetPositionAlong<0>)
        .Property("verticalPosition", &PositionAlong<1>, &SetPositionAlong<1>)
        .Event("onValueChanged", &Self::onValueChanged)
        .Method("StopMovement", &Self::StopMovement);
}

Vec2 ScrollArea::NormalizedPosition() const {
    Layout::RebuildDirty();
    return content ? Normalized() : Vec2();
}

void ScrollArea::SetNormalizedPosition(Vec2 position) {
    for (int axis : {0, 1}) SetNormalizedAlong(axis, position[axis]);
}

void ScrollArea::SetNormalizedAlong(int axis, float position) {
    Layout::RebuildDirty();
    if (!content) return;
    const Rect box = ContentBox();
    const Rect& view = View().LocalRect();
    Vec2 step;
    // Position 0 lines up the lower edges and 1 the upper ones. With a view from 0 to 100, a box
    // of 300 and position 0.5, the box has to start at -100.
    step[axis] = (view.Min() - position * (box.Size() - view.Size()) - box.Min())[axis];
    MoveBy(step);
    velocity[axis] = 0;
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = View().ScreenToLocal(event.position, event.pressCamera);
    if (!IsActiveAndEnabled() || !content || !point) return;
    grip = Grip{event.pointerId, *point, content->AnchoredPosition()};
    lastPosition = grip->content;
    StopMovement();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = View().ScreenToLocal(event.position, event.pressCamera);
    if (!grip || grip->pointerId != event.pointerId || !content || !point) return;
    // Taken from the grip rather than from the last event, so the rubber band of one event does
    // not build up in the next.
    Vec2 step = grip->content + (*point - grip->pointer) - content->AnchoredPosition();
    const Vec2 overshoot = Overshoot(step);
    step -= overshoot;
    if (limit == ScrollLimit::Elastic) {
        for (int axis : {0, 1}) step[axis] += RubberBand(overshoot[axis], View().Size()[axis]);
    }
    MoveBy(step * FreeAxes());
}

void ScrollArea::OnEndDrag(const PointerEvent& event) {
    if (grip && grip->pointerId == event.pointerId) grip.reset();
}

void ScrollArea::OnWheel(const PointerEvent& event) {
    if (!content) return;
    // An area that does not scroll vertically takes the wheel's y as a horizontal step too.
    const Vec2 step = wheelStep * (vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0));
    StopMovement();
    MoveBy((step - Overshoot(step)) * FreeAxes());
}

void ScrollArea::OnDisable() {
    UiComponent::OnDisable();
    grip.reset();
    StopMovement();
}

void ScrollArea::OnLateUpdate() {
    Layout::RebuildDirty();
    if (!content) return;
    const float seconds = Time::UnscaledDelta();
    if (seconds > 0 && !grip) Coast(seconds);
    if (seconds > 0 && grip && inertia) {
        // Blends in a share of the newest speed, a quarter at 60 frames a second. `Coast` starts
        // from the result on release.
        velocity =
            Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * SpeedTracking);
    }
    lastPosition = content->AnchoredPosition();

    const Rect box = ContentBox();
    const bool moved = !announcedBox || glm::distance(box.Min(), announcedBox->Min()) > RestingDistance ||
                       glm::distance(box.Max(), announcedBox->Max()) > RestingDistance;
    if (!moved) return;
    // Replaced only when a move is announced, so slow creeping adds up: at 0.02 a frame, the third
    // frame announces.
    announcedBox = box;
    EmitGuarded(onValueChanged, Normalized());
}

Rect ScrollArea::ContentBox() const {
    // Composed from local places, which is exact where a detour through the world would not be.
    Mat4 toView(1);
    const Transform* step = content.Get();
    for (; step && step != &View(); step = step->Parent()) {
        toView = Compose(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * toView;
    }
    // The walk ran out of parents, so the view is not above the content and the matrix leads to
    // the world by now.
    if (!step) toView = View().WorldToLocal() * toView;

    const Rect& own = content->LocalRect();
    const Bounds box = Bounds::FromCorners({own.Min(), 0}, {own.Max(), 0}).Transformed(toView);
    // Content smaller than the view is treated as if it filled it, with the gap split by the
    // pivot: 40 in a view of 100 with pivot 1 grows by 60 at its lower end.
    const Vec2 lacking = glm::max(View().Size() - Vec2(box.Size()), 0.0f);
    return Rect::FromCorners(Vec2(box.Min()) - lacking * content->Pivot(),
                             Vec2(box.Max()) + lacking * (1.0f - content->Pivot()));
}

Vec2 ScrollArea::Overshoot(Vec2 step) const {
    if (limit == ScrollLimit::None) return {};
    const Rect box = ContentBox();
    const Rect& view = View().LocalRect();
    // The first term is the gap at the lower end, the second, negative, the one at the upper end.
    // With a view from 0 to 100 and a box from -190 to 110, a step of -30 gives -20.
    return (glm::max(box.Min() + step - view.Min(), 0.0f) + glm::min(box.Max() + step - view.Max(), 0.0f)) *
           FreeAxes();
}

Vec2 ScrollArea::Normalized() const {
    const Rect box = ContentBox();
    const Vec2 hidden = box.Size() - View().Size();
    const Vec2 scrolled = View().LocalRect().Min() - box.Min();
    const auto along = [&](int axis) {
        // Content that fits has nothing to scroll, and its hidden length is no use as a divisor.
        return hidden[axis] > RestingDistance ? scrolled[axis] / hidden[axis] : 0;
    };
    return {along(0), along(1)};
}

void ScrollArea::MoveBy(Vec2 step) {
    if (step != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

void ScrollArea::Coast(float seconds) {
    if (!IsFinite(Vec3(velocity, 0))) StopMovement();
    const Vec2 overshoot = Overshoot();
    Vec2 step;
    for (int axis : {0, 1}) {
        const bool isPastEnd = std::abs(overshoot[axis]) > RestingDistance;
        if (isPastEnd && limit == ScrollLimit::Elastic) {
            // Damps from 0 towards the way back, so the result is this frame's step.
            step[axis] = SmoothDamp(0, -overshoot[axis], velocity[axis], elasticity, seconds);
            continue;
        }
        // The rate is the share of the speed left after one second, whatever the frame rate: 0.25
        // leaves half after 0.5 seconds.
        velocity[axis] *= inertia ? std::pow(Clamp01(decelerationRate), seconds) : 0;
        // The decay alone only gets ever closer to 0.
        if (std::abs(velocity[axis]) < RestingSpeed) velocity[axis] = 0;
        step[axis] = velocity[axis] * seconds;
    }
    if (limit == ScrollLimit::Clamped) {
        // Measured again with the step, so fast content stops at the end instead of passing it.
        const Vec2 excess = Overshoot(step);
        for (int axis : {0, 1}) {
            if (std::abs(excess[axis]) <= RestingDistance) continue;
            step[axis] -= excess[axis];
            velocity[axis] = 0;
        }
    }
    MoveBy(step * FreeAxes());
}

}  // namespace engine
