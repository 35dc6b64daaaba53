#pragma once

#include <vector>

#include "engine/ui/events/PointerEvent.h"

namespace engine {

/// Follows one finger or the mouse, and sends the events that its moves, presses and releases amount to.
class Pointer {
public:
    explicit Pointer(int id, Vec2 position = {}) : event{.pointerId = id, .position = position} {}

    int Id() const { return event.pointerId; }

    /// Once in every frame, also when it has not moved: what lies under it may have.
    void MoveTo(Vec2 position);
    void Press();
    void Release();
    void TurnWheel(Vec2 notches);
    /// The pointer is gone. A press that is still held ends without a click or a drop.
    void Leave();

private:
    void Hover(Ref<SceneObject> object);
    bool HasTravelledFarEnough() const;
    void BeginDrag();
    void LetGo();
    void EndDrag();

    PointerEvent event;
    Ref<SceneObject> clickTarget;
    std::vector<Ref<SceneObject>> entered;  ///< The hovered object and all above it.
};

}  // namespace engine
