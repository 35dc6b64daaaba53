/*
 * Drives the engine's frame loop by hand. The stepping methods all come down to Step, which
 * advances the manual clock and then runs one frame, so that the frame already sees the new time.
 */
#include "tests/support/TestScene.h"

#include <chrono>
#include <thread>

#include "engine/scene/SceneFile.h"
#include "engine/scene/Types.h"

namespace engine {

using namespace std::chrono_literals;

TestScene::TestScene() {
    RegisterSceneTypes();
    Time::UseManualClock();
}

TestScene::~TestScene() {
    FrameLoop::Shutdown();
}

Ref<SceneObject> TestScene::Build(std::string_view json) {
    const Json node = Json::Parse(json);
    const auto roots = BuildObjects({&node, 1}, {});
    SceneObject::Wake(roots);
    return roots.front();
}

void TestScene::Step(double seconds) {
    Time::Advance(seconds);
    FrameLoop::RunFrame();
}

void TestScene::StepFrames(int frames, double seconds) {
    for (int frame = 0; frame < frames; ++frame) Step(seconds);
}

void TestScene::RunFor(double seconds, double step) {
    RunUntil(Time::UnscaledNow() + seconds, step);
}

void TestScene::RunUntil(double time, double step) {
    constexpr double RoundingSlack = 1e-5;
    while (Time::UnscaledNow() < time - RoundingSlack) {
        const double left = time - Time::UnscaledNow();
        // A remainder below the step, or above it by less than the slack, becomes the last frame:
        // with 0.05 to go and a step of 0.02, the frames last 0.02, 0.02 and 0.01. Without the
        // slack, rounding could add a frame of almost no length.
        Step(left < step + RoundingSlack ? left : step);
    }
}

bool TestScene::WaitFor(const std::function<bool()>& condition, double step) {
    // The deadline is on the real clock, since the manual one moves only when this loop steps it.
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        Step(step);
    }
    return true;
}

}  // namespace engine
