#pragma once

#include "engine/pipeline/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The state of one finger, or of the mouse with its left button, at the moment of an event.
struct PointerEvent {
    static constexpr int MouseId = -1;

    static void Describe(TypeBuilder<PointerEvent>& type);

    int pointerId = MouseId;
    Vec2 position;  ///< Pixels from the bottom left of the screen.
    Vec2 delta;     ///< Since the last frame.
    Vec2 pressPosition;
    Vec2 wheel;  ///< Notches in this frame.
    bool dragging = false;

    Ref<SceneObject> hovered;  ///< The topmost object under the pointer.
    Ref<SceneObject> pressed;  ///< The one that took the press.
    Ref<SceneObject> dragged;  ///< The one that takes this press's drag.
    /// The camera of the canvas that was pressed; none for an overlay.
    Ref<Camera> pressCamera;
};

// A component takes events by deriving from these. Unless it says otherwise, an event goes to the enabled
// handlers of the first object that has one, from the object that was hit upwards.

/// Every object above the one that is hit hears of these too.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~HoverHandler() = default;
};

/// The release comes early when another object takes the press over as a drag.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PressHandler() = default;
};

/// A press and a release over the same handler. It follows `OnPointerUp` and comes before `OnEndDrag`.
class ClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// At the press, before it is known whether a drag follows.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the pointer moves.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// Without it, the drag begins with the first pixel.
    virtual bool WaitsForDragThreshold() const { return true; }

protected:
    ~DragHandler() = default;
};

/// A drag ends over it.
class DropHandler {
public:
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

/// A press selects it, until the next press elsewhere.
class SelectHandler {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    /// In each frame while it is selected.
    virtual void OnUpdateSelected() = 0;

protected:
    ~SelectHandler() = default;
};

}  // namespace engine
