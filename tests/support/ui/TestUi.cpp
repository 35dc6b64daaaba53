/*
 * Builds a canvas scene and plays a user's input into it. Touches, text and keys are injected into
 * `Input`, and a step then lets the scene react before the call returns. `Tap` and `Drag` are made
 * of `Press`, `MoveTo` and `Release`, so each phase of a touch gets a frame of its own.
 */
#include "tests/support/ui/TestUi.h"

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Types.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/SystemFonts.h"

namespace engine {

TestUi::TestUi() {
    RegisterUiTypes();
    Font::SetDefault(Create<Font>(ReadFile(FindSystemFont("wqy-microhei.ttc"))));
    canvas = Add("UI_Root")->AddComponent<Canvas>();
}

Ref<SceneObject> TestUi::AddRect(std::string name, const Rect& rect, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = Add(std::move(name), parent ? parent : canvas->Owner());
    const Ref<RectTransform> place = object->AddComponent<RectTransform>();
    // With both anchors in the parent's corner, the offsets are plain distances from it, whatever
    // the parent's size.
    place->SetAnchors({0, 0}, {0, 0});
    place->SetOffsets(rect.Min(), rect.Max());
    return object;
}

Ref<SceneObject> TestUi::BuildOnCanvas(std::string_view json) {
    const Json node = Json::Parse(json);
    const Ref<SceneObject> object = BuildObjects({&node, 1}, Resources::Resolver()).front();
    object->SetParent(canvas->Owner(), false);
    return object;
}

void TestUi::Press(Vec2 point, int finger) {
    Input::InjectTouch(finger, TouchPhase::Began, point);
    Step();
}

void TestUi::MoveTo(Vec2 point, int finger) {
    Input::InjectTouch(finger, TouchPhase::Moved, point);
    Step();
}

void TestUi::Release(Vec2 point, int finger) {
    Input::InjectTouch(finger, TouchPhase::Ended, point);
    Step();
}

void TestUi::Tap(Vec2 point) {
    // With no moves the loop in `Drag` is skipped, and with it the division by `moves`.
    Drag(point, {}, 0);
}

void TestUi::Drag(Vec2 from, Vec2 offset, int moves) {
    Press(from);
    // An offset of (100, 0) in 5 moves goes to 20, 40, 60, 80 and 100, so the last move is already
    // at the point of release.
    for (int move = 1; move <= moves; ++move)
        MoveTo(from + offset * (static_cast<float>(move) / static_cast<float>(moves)));
    Release(from + offset);
}

void TestUi::Type(std::string text) {
    Input::InjectText(std::move(text));
    Step();
}

void TestUi::Stroke(Key key) {
    Input::InjectKey(key, true);
    Input::InjectKey(key, false);
    StepFrames(2);
}

}  // namespace engine
