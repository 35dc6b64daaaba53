#pragma once

#include "engine/device/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/player/InputPlayer.h"
#include "tests/support/TestScene.h"

namespace engine {

/// A scene with the system's font as the default and an overlay canvas "UI_Root" at one unit for each pixel.
/// Fingers and keys go through `Input` and the real hit test, and each step runs a frame. To look at pixels,
/// make a `TestDrawing` first.
class TestUi : public TestScene {
public:
    TestUi();

    /// An object at that rectangle, measured from the bottom left corner of its parent, by default the
    /// canvas.
    Ref<SceneObject> AddRect(std::string name, const Rect& rect, Ref<SceneObject> parent = {});

    /// A component on such an object, which is named after its type.
    template <class T>
    Ref<T> Place(const Rect& rect, Ref<SceneObject> parent = {}) {
        return AddRect(TypeOf<T>().name, rect, parent)->template AddComponent<T>();
    }

    /// Builds one object from the JSON of a scene file, below the canvas.
    Ref<SceneObject> BuildOnCanvas(std::string_view json);

    void Press(Vec2 point, int finger = 0);
    void MoveTo(Vec2 point, int finger = 0);
    void Release(Vec2 point, int finger = 0);
    void Tap(Vec2 point);
    void Tap(Ref<SceneObject> object) { Tap(ScreenPointOf(*object)); }
    /// A press, a move in each of `moves` frames, and a release.
    void Drag(Vec2 from, Vec2 offset, int moves = 5);

    void Type(std::string text);
    void Stroke(Key key);

    Ref<Canvas> canvas;
};

}  // namespace engine
