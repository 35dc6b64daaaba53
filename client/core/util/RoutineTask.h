#pragma once

#include <functional>
#include <memory>

#include "client/core/util/RoutineRunner.h"

namespace lumora {

/// A routine on the shared host, as a value. Copies name the same routine, and dropping them does not stop
/// it.
class RoutineTask {
public:
    explicit RoutineTask(engine::Routine routine, bool autoStart = true);

    /// Raised once, with whether `Stop` was the cause.
    engine::Signal<bool>& Finished() const { return task->Finished; }

    void Start() const { task->Start(); }
    void Stop() const { task->Stop(); }
    void Pause() const { task->Pause(); }
    void Unpause() const { task->Unpause(); }
    bool Running() const { return task->Running(); }
    bool Paused() const { return task->Paused(); }

private:
    std::shared_ptr<RoutineRunner::RoutineState> task;
};

/// Calls back once, after some game time or on the next frame.
struct RoutineTimers {
    static RoutineTask WaitForSeconds(std::function<void()> callback, float seconds, bool autoStart = true);
    static RoutineTask WaitForNextFrame(std::function<void()> callback, bool autoStart = true);
};

}  // namespace lumora
