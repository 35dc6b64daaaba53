#include "client/core/util/RoutineTask.h"

namespace lumora {
namespace {

engine::Routine CallAfter(engine::Wait wait, std::function<void()> callback) {
    co_await std::move(wait);
    if (callback) callback();
}

}  // namespace

RoutineTask::RoutineTask(engine::Routine routine, bool autoStart)
    : task(RoutineRunner::CreateTask(std::move(routine))) {
    if (autoStart) Start();
}

RoutineTask RoutineTimers::WaitForSeconds(std::function<void()> callback, float seconds, bool autoStart) {
    return RoutineTask(CallAfter(engine::Seconds(seconds), std::move(callback)), autoStart);
}

RoutineTask RoutineTimers::WaitForNextFrame(std::function<void()> callback, bool autoStart) {
    return RoutineTask(CallAfter(engine::NextFrame(), std::move(callback)), autoStart);
}

}  // namespace lumora
