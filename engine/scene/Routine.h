#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/AsyncOperation.h"

namespace engine {

struct RunningRoutine;

/// What a routine waits for. Made by the functions below, and used with `co_await`.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, EndOfFrame, FixedStep, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
/// Of game time, and at least until the next frame.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
/// Until this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
/// Asks once a frame, and does not wait at all when the condition already holds.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// Names a started routine or a delayed call. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    /// Does nothing when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// A coroutine that is spread over frames. It does nothing until a component starts it or another routine
/// awaits it. Besides a `Wait` it can await a routine (whose errors it then gets), a `RoutineHandle` and a
/// `std::shared_ptr` to an `AsyncOperation`. When it is stopped, its locals are destroyed where it waits.
/// A routine takes its parameters by value and is never a capturing lambda. Main thread only.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

    /// Runs up to the next wait and returns it; none when the routine has ended. For the scheduler, and for
    /// a routine that drives another by hand. Once `*stopped` is set no further routine is entered.
    std::optional<Wait> Step(const bool* stopped = nullptr);

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

class Routine::promise_type {
public:
    struct Pause {
        promise_type& promise;

        bool await_ready() const { return !promise.wait && !promise.inner.frame; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const;
    };

    // Frames are pooled, so that an effect which is shown again allocates nothing.
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size);

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause await_transform(Wait awaited);
    Pause await_transform(Routine awaited);
    Pause await_transform(RoutineHandle awaited);
    Pause await_transform(std::shared_ptr<const AsyncOperation> awaited);

private:
    friend class Routine;

    std::optional<Wait> wait;
    Routine inner;
    std::exception_ptr error;
};

}  // namespace engine
