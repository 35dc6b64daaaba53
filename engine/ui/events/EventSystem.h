#pragma once

#include <vector>

#include "engine/ui/events/PointerEvent.h"

namespace engine {

/// Turns `Input` into pointer events for the graphics of all canvases. It needs no object in the scene.
class EventSystem {
public:
    /// Pixels that a pointer must travel before its press becomes a drag.
    static constexpr float DragThreshold = 10;

    static void Describe(TypeBuilder<EventSystem>& type);

    /// Delivers this frame's events. The frame loop calls it after `Input::BeginFrame`.
    static void Update();

    /// Empties `hits` and fills it with the objects that take a pointer at that point, the topmost first.
    static void HitTest(Vec2 screenPoint, std::vector<Ref<SceneObject>>& hits);
    /// The topmost of them, or none.
    static Ref<SceneObject> TopHit(Vec2 screenPoint);
    /// Whether a UI element is under the mouse or any finger.
    static bool IsPointerOverUi();

    static Ref<SceneObject> Selected();
    static void Select(Ref<SceneObject> object);

    /// Runs the click handlers of the object itself, with an event at position zero.
    static void Click(SceneObject& object);
};

}  // namespace engine
