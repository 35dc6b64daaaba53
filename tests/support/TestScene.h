#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

/// An empty scene on a clock that moves only when the test steps it. It shuts the engine down when it ends.
class TestScene {
public:
    /// Seconds of each frame. It is also the fixed step, so a frame has exactly one of those.
    static constexpr float DefaultStep = 0.02f;

    TestScene();
    TestScene(const TestScene&) = delete;
    ~TestScene();

    Ref<SceneObject> Add(std::string name, Ref<SceneObject> parent = {}) {
        return SceneObject::New(std::move(name), parent);
    }

    /// A component on a new object that is named after its type.
    template <class T>
    Ref<T> Add(const std::type_identity_t<std::function<void(T&)>>& configure = {}) {
        return Add(TypeOf<T>().name)->template AddComponent<T>(configure);
    }

    /// Builds and wakes one object from the JSON of a scene file.
    Ref<SceneObject> Build(std::string_view json);

    void Step(double seconds = DefaultStep);
    void StepFrames(int frames, double seconds = DefaultStep);
    /// Steps for that long, or until the clock reads that; the last frame is cut to fit.
    void RunFor(double seconds, double step = DefaultStep);
    void RunUntil(double time, double step = DefaultStep);

    /// Steps until something that other threads do has happened, pausing a little between frames. The clock
    /// moves by `step` a frame, by default too little to run into a time-out. False after a real minute.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double step = 0.0001);
};

}  // namespace engine
