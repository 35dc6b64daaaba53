/*
 * Turns the movement and buttons of one pointer into handler calls, all given the same event,
 * which is updated in place. `Press` searches upwards from the hovered object for the takers of
 * the press, drag and click. `MoveTo` begins the drag, and `Release` or `Leave` ends it. `MoveTo`
 * has to run first in a frame, since the hovered object that it finds decides where presses,
 * releases and wheel turns go.
 */
#include "engine/ui/events/Pointer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {

void Pointer::MoveTo(Vec2 position) {
    event.delta = position - std::exchange(event.position, position);
    Hover(EventSystem::TopHit(position));
    if (!event.dragged || event.delta == Vec2(0)) return;
    // The frame that begins a drag also delivers its first `OnDrag`, whose `delta` covers that
    // frame alone.
    if (!event.dragging && HasTravelledFarEnough()) BeginDrag();
    if (event.dragging) Dispatch(event.dragged, &DragHandler::OnDrag, event);
}

void Pointer::Press() {
    const Ref<SceneObject> hit = event.hovered;
    const Ref<Canvas> canvas = hit ? Canvas::RootOf(*hit) : nullptr;
    event.pressPosition = event.position;
    event.pressCamera = canvas ? canvas->EventCamera() : nullptr;
    event.pressed = FindHandlerObject<PressHandler>(hit);
    event.dragged = FindHandlerObject<DragHandler>(hit);
    clickTarget = FindHandlerObject<ClickHandler>(hit);

    // A press where nothing can be selected passes null and so clears the selection.
    EventSystem::Select(FindHandlerObject<SelectHandler>(hit));
    Dispatch(event.pressed, &PressHandler::OnPointerDown, event);
    Dispatch(event.dragged, &DragHandler::OnDragPossible, event);
}

void Pointer::Release() {
    // Compares handler objects, not hit objects: pressing a button's label and releasing over its
    // background still clicks.
    const Ref<SceneObject> clicked =
        FindHandlerObject<ClickHandler>(event.hovered) == clickTarget ? clickTarget : nullptr;
    LetGo();
    Dispatch(clicked, &ClickHandler::OnPointerClick, event);
    // Comes before `EndDrag`, so that `event.dragged` still names what is being dropped.
    if (event.dragging) Dispatch(FindHandlerObject<DropHandler>(event.hovered), &DropHandler::OnDrop, event);
    EndDrag();
}

void Pointer::TurnWheel(Vec2 notches) {
    event.wheel = notches;
    Dispatch(FindHandlerObject<WheelHandler>(event.hovered), &WheelHandler::OnWheel, event);
    event.wheel = {};
}

void Pointer::Leave() {
    LetGo();
    EndDrag();
    Hover(nullptr);
}

void Pointer::Hover(Ref<SceneObject> object) {
    if (std::exchange(event.hovered, object) == object) return;
    std::vector<Ref<SceneObject>> chain;
    for (Ref<SceneObject> above = object; above; above = above->Parent()) chain.push_back(above);
    // Only the difference between the chains gets events: moving between two children of one panel
    // exits the first and enters the second, and the panel hears nothing.
    const std::vector<Ref<SceneObject>> former = std::exchange(entered, chain);
    for (const Ref<SceneObject>& left : former) {
        if (std::ranges::count(chain, left) == 0) Dispatch(left, &HoverHandler::OnPointerExit, event);
    }
    for (const Ref<SceneObject>& reached : chain) {
        if (std::ranges::count(former, reached) == 0) Dispatch(reached, &HoverHandler::OnPointerEnter, event);
    }
}

bool Pointer::HasTravelledFarEnough() const {
    const auto* handler = event.dragged->FindComponent<DragHandler>();
    if (handler && !handler->WaitsForDragThreshold()) return true;
    // Measured straight from the press, not along the path: 6 pixels across and 8 up make exactly
    // 10, which is enough.
    return glm::distance(event.position, event.pressPosition) >= EventSystem::DragThreshold;
}

void Pointer::BeginDrag() {
    // When a scroll area takes over the drag from a button inside it, the button gets its
    // `OnPointerUp` now and loses its click. An object that takes both press and drag keeps the
    // press.
    if (event.pressed != event.dragged) LetGo();
    if (clickTarget != event.dragged) clickTarget = nullptr;
    event.dragging = true;
    Dispatch(event.dragged, &DragHandler::OnBeginDrag, event);
}

void Pointer::LetGo() {
    Dispatch(event.pressed, &PressHandler::OnPointerUp, event);
    // Cleared so that a later release does not send `OnPointerUp` again.
    event.pressed = nullptr;
}

void Pointer::EndDrag() {
    if (event.dragging) Dispatch(event.dragged, &DragHandler::OnEndDrag, event);
    event.dragging = false;
    event.dragged = clickTarget = nullptr;
}

}  // namespace engine
