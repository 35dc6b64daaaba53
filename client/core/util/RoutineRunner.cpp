#include "client/core/util/RoutineRunner.h"

#include "engine/base/Log.h"

namespace lumora {

using engine::Routine;

engine::RoutineHandle RoutineRunner::Start(Routine routine) {
    return Instance().StartRoutine(std::move(routine));
}

std::shared_ptr<RoutineRunner::RoutineState> RoutineRunner::CreateTask(Routine routine) {
    return std::make_shared<RoutineState>(std::move(routine));
}

void RoutineRunner::RoutineState::Start() {
    // A second wrapper would advance the body twice as fast and finish twice.
    if (running || wrapper.IsRunning()) return;
    running = true;
    const auto self = shared_from_this();
    wrapper = RoutineRunner::Start(CallWrapper(self));
}

void RoutineRunner::RoutineState::Stop() {
    stopped = true;
    running = false;
}

Routine RoutineRunner::RoutineState::CallWrapper(std::shared_ptr<RoutineState> self) {
    while (self->running) {
        std::optional<engine::Wait> wait;
        if (self->paused) {
            wait = engine::NextFrame();
        } else {
            engine::Guarded([&] { wait = self->body.Step(); });
        }
        if (!wait) break;
        co_await std::move(*wait);
    }
    self->running = false;
    self->body = {};
    self->Finished.Emit(self->stopped);
}

}  // namespace lumora
