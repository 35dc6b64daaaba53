/*
 * Feeds each frame's mouse and touch input to one `Pointer` for each, which works out the events.
 * The mouse has a lasting pointer, while a finger's is made when its id first appears and erased
 * when the touch ends or is cancelled. The same static state holds the single selected object,
 * whose handlers are called before the pointers can change it. Queries about what lies under a
 * point run a new hit test.
 */
#include "engine/ui/events/EventSystem.h"

#include <list>

#include "engine/base/Immortal.h"
#include "engine/device/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/Pointer.h"

namespace engine {
namespace {

struct EventState {
    Pointer mouse{PointerEvent::MouseId};
    std::list<Pointer> fingers;
    Ref<SceneObject> selected;
    // Shared by all hit tests, so its contents last only until the next one.
    std::vector<Ref<Graphic>> hits;
};

EventState& State() {
    return Immortal<EventState>();
}

void UpdateMouse(Pointer& mouse) {
    // Ends a held press and clears the hover. Repeating it in later frames sends nothing, as
    // nothing is pressed or hovered any more.
    if (Input::PointerIsFinger()) return mouse.Leave();
    // Moving comes first, so that a press or release acts on what is under the pointer now. With
    // the press before the release, both in one frame can still make a click.
    mouse.MoveTo(Input::PointerPosition());
    if (Input::WasMousePressed(MouseButton::Left)) mouse.Press();
    if (Input::WasMouseReleased(MouseButton::Left)) mouse.Release();
    if (Input::WheelDelta() != Vec2(0)) mouse.TurnWheel(Input::WheelDelta());
}

void UpdateFinger(const Touch& touch, std::list<Pointer>& fingers) {
    auto finger = std::ranges::find(fingers, touch.fingerId, &Pointer::Id);
    // Starting at the touch's own position makes the first `delta` zero instead of a jump from the
    // corner of the screen.
    if (finger == fingers.end()) finger = fingers.emplace(fingers.end(), touch.fingerId, touch.position);
    finger->MoveTo(touch.position);
    if (touch.phase == TouchPhase::Began) finger->Press();
    if (touch.phase == TouchPhase::Ended) finger->Release();
    // An ended touch has been released by now and may have clicked or dropped; a cancelled one
    // goes straight to `Leave`, which does neither.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        finger->Leave();
        fingers.erase(finger);
    }
}

}  // namespace

void PointerEvent::Describe(TypeBuilder<PointerEvent>& type) {
    type.Constructor<>()
        .Field("pointerId", &PointerEvent::pointerId, Scripted)
        .Field("position", &PointerEvent::position, Scripted)
        .Field("delta", &PointerEvent::delta, Scripted)
        .Field("pressPosition", &PointerEvent::pressPosition, Scripted)
        .Field("wheel", &PointerEvent::wheel, Scripted)
        .Field("dragging", &PointerEvent::dragging, Scripted)
        .Field("hovered", &PointerEvent::hovered, Scripted)
        .Field("pressed", &PointerEvent::pressed, Scripted)
        .Field("dragged", &PointerEvent::dragged, Scripted)
        .Field("pressCamera", &PointerEvent::pressCamera, Scripted);
}

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.StaticProperty("selected", &EventSystem::Selected, &EventSystem::Select)
        .StaticMethod("TopHit", &EventSystem::TopHit)
        .StaticMethod("IsPointerOverUi", &EventSystem::IsPointerOverUi);
}

void EventSystem::Update() {
    EventState& state = State();
    // The selection is dropped here without a call to `OnDeselect`.
    if (state.selected && !state.selected->IsActive()) state.selected = nullptr;
    Dispatch(state.selected, &SelectHandler::OnUpdateSelected);
    UpdateMouse(state.mouse);
    for (const Touch& touch : Input::Touches()) UpdateFinger(touch, state.fingers);
}

void EventSystem::HitTest(Vec2 screenPoint, std::vector<Ref<SceneObject>>& hits) {
    Canvas::FindHits(screenPoint, State().hits);
    hits.clear();
    for (const Ref<Graphic>& graphic : State().hits) hits.emplace_back(graphic->Owner());
}

Ref<SceneObject> EventSystem::TopHit(Vec2 screenPoint) {
    Canvas::FindHits(screenPoint, State().hits);
    return State().hits.empty() ? nullptr : &State().hits.front()->Owner();
}

bool EventSystem::IsPointerOverUi() {
    if (!Input::PointerIsFinger() && TopHit(Input::PointerPosition())) return true;
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return TopHit(touch.position) != nullptr; });
}

Ref<SceneObject> EventSystem::Selected() {
    return State().selected;
}

void EventSystem::Select(Ref<SceneObject> object) {
    if (State().selected == object) return;
    // The new selection is stored before the old object hears of it, so `Selected` already returns
    // the new one inside `OnDeselect`. If that handler selects something else, the check below
    // keeps `object` from being told of a selection that it has lost.
    Dispatch(std::exchange(State().selected, object), &SelectHandler::OnDeselect);
    if (State().selected == object) Dispatch(object, &SelectHandler::OnSelect);
}

void EventSystem::Click(SceneObject& object) {
    // Nothing is searched upwards, pressed or selected, so an object without an enabled click
    // handler ignores this.
    Dispatch(object, &ClickHandler::OnPointerClick, PointerEvent{});
}

}  // namespace engine
