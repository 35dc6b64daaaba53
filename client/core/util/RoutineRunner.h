#pragma once

#include <memory>

#include "client/core/util/SingletonManager.h"
#include "engine/base/Signal.h"

namespace lumora {

/// The shared host of routines that belong to no component, or must outlive the one that starts them.
class RoutineRunner : public SingletonManager<RoutineRunner> {
public:
    class RoutineState;

    static void Describe(engine::TypeBuilder<RoutineRunner>&) {}

    static engine::RoutineHandle Start(engine::Routine routine);
    static void Stop(const engine::RoutineHandle& routine) { routine.Stop(); }

    /// It is not started yet.
    static std::shared_ptr<RoutineState> CreateTask(engine::Routine routine);
};

/// A routine that can be paused, and that tells when it has ended. Once started, it runs on when nobody holds
/// it.
class RoutineRunner::RoutineState : public std::enable_shared_from_this<RoutineState> {
public:
    explicit RoutineState(engine::Routine body) : body(std::move(body)) {}

    /// Raised once, with whether `Stop` was the cause. An error in the routine is logged and ends it too.
    engine::Signal<bool> Finished;

    void Start();

    /// The routine does not advance again. It finishes when its current wait is over.
    void Stop();

    void Pause() { paused = true; }
    void Unpause() { paused = false; }
    bool Running() const { return running; }
    bool Paused() const { return paused; }

private:
    static engine::Routine CallWrapper(std::shared_ptr<RoutineState> self);

    engine::Routine body;
    engine::RoutineHandle wrapper;
    bool running = false;
    bool paused = false;
    bool stopped = false;
};

}  // namespace lumora
