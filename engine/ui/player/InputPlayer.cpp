/*
 * Plays input steps as nested coroutines that inject touches, keys and text over several frames.
 * The constructor taking a path reads and parses the file and hands the steps to the other one,
 * which creates PlayAll and advances it at the end of each frame until it has finished. PlayAll
 * awaits PlayStep, which awaits the routine for the kind of step. The touch and key routines yield
 * between injections, so that a press and its release fall in different frames.
 */
#include "engine/ui/player/InputPlayer.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Input.h"
#include "engine/graphics/Graphics.h"
#include "engine/pipeline/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr int Finger = 0;
constexpr int DragFrames = 20;

Routine WaitFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
}

// Waits without limit for the object to appear, so a step may name something that an earlier one
// is still opening. The start point is worked out once, so the touch does not follow an object
// that moves. The path is held by value to stay valid across the suspensions.
Routine TouchObject(std::string path, Vec2 offset, int moves) {
    while (!SceneObject::Find(path)) co_await NextFrame();
    const Vec2 start = ScreenPointOf(*SceneObject::Find(path));
    Input::InjectTouch(Finger, TouchPhase::Began, start);
    co_await NextFrame();
    // A tap passes 0 moves and skips the loop, and with it the division. A drag by 100 pixels in
    // 20 moves advances 5 pixels per frame.
    for (int move = 1; move <= moves; ++move) {
        Input::InjectTouch(Finger, TouchPhase::Moved,
                           start + offset * (static_cast<float>(move) / static_cast<float>(moves)));
        co_await NextFrame();
    }
    Input::InjectTouch(Finger, TouchPhase::Ended, start + offset);
    co_await NextFrame();
}

Routine HoldKey(Key key, int frames) {
    Input::InjectKey(key, true);
    // At least one frame has to pass, or the press and the release would be injected together.
    co_await WaitFrames(std::max(frames, 1));
    Input::InjectKey(key, false);
    co_await NextFrame();
}

Routine PlayStep(InputStep step) {
    using Kind = InputStep::Kind;
    switch (step.kind) {
        case Kind::Wait: co_await WaitFrames(step.frames); break;
        case Kind::Tap: co_await TouchObject(step.text, {}, 0); break;
        case Kind::Drag: co_await TouchObject(step.text, step.offset, DragFrames); break;
        case Kind::Key: co_await HoldKey(step.key, step.frames); break;
        case Kind::Type:
            Input::InjectText(step.text);
            co_await NextFrame();
            break;
        case Kind::Shot: Graphics::SaveScreen(step.text); break;
        case Kind::Quit: FrameLoop::Quit(); break;
    }
}

Routine PlayAll(std::vector<InputStep> steps) {
    for (const InputStep& step : steps) {
        try {
            co_await PlayStep(step);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
        // Steps written after a quit are not played, even if the frame loop runs on for a moment.
        if (step.kind == InputStep::Kind::Quit) break;
    }
}

std::vector<InputStep> ReadSteps(const std::filesystem::path& file) {
    // Reading stands outside the try, so only parse errors get the file name put before their line
    // number.
    const std::string script = DecodeText(ReadFile(file));
    try {
        return ParseInputScript(script);
    } catch (const Error& error) {
        throw Error("{}: {}", file.string(), error.what());
    }
}

}  // namespace

Vec2 ScreenPointOf(const SceneObject& object) {
    Canvas::UpdateAll();
    const RectTransform* place = RectTransform::Of(object);
    // An object without a rectangle is represented by its own origin.
    const Vec3 middle =
        object.GetTransform().PointToWorld(place ? Vec3(place->LocalRect().Center(), 0) : Vec3());
    const Ref<Canvas> canvas = Canvas::RootOf(object);
    return WorldToScreen(middle, canvas ? canvas->EventCamera() : Camera::Main());
}

InputPlayer::InputPlayer(const std::filesystem::path& file) : InputPlayer(ReadSteps(file)) {}

InputPlayer::InputPlayer(std::vector<InputStep> steps) : playing(PlayAll(std::move(steps))) {
    // Once done is set, the finished routine is not stepped again. The callback holds this, which
    // is why the player must not be copied or moved.
    frames = FrameLoop::Phase(FramePhase::EndOfFrame).Subscribe([this] { done = done || !playing.Step(); });
}

}  // namespace engine
