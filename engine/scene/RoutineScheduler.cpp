/*
 * Keeps started routines in one shared list and resumes those whose wait has ended at a given
 * moment of the frame. `Add` only stores a routine; `Resume` runs it to its next wait and notes
 * the frame and due time that `IsDue` compares later. Stopping sets a flag, and the entry leaves
 * the list at the end of a `ResumeDue` pass.
 */
#include "engine/scene/RoutineScheduler.h"

#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using Moment = RoutineScheduler::Moment;

/// Keeps a wait of five frames of 0.1 s from taking a sixth.
constexpr double RoundingSlack = 1e-6;

struct Schedule : std::vector<std::shared_ptr<RunningRoutine>> {};

Moment MomentOf(Wait::Kind kind) {
    if (kind == Wait::Kind::FixedStep) return Moment::AfterFixedStep;
    return kind == Wait::Kind::EndOfFrame ? Moment::EndOfFrame : Moment::AfterUpdate;
}

double ClockOf(Wait::Kind kind) {
    return kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now();
}

bool IsDue(RunningRoutine& routine) {
    if (routine.wait.kind == Wait::Kind::Condition) {
        bool holds = false;
        // A condition that fails ends its routine, or it would fail again at each pass.
        if (!Guarded([&] { holds = routine.wait.condition(); })) routine.Stop();
        return holds && !routine.stopped;
    }
    if (MomentOf(routine.wait.kind) != Moment::AfterUpdate) return true;
    // A wait lasts at least until the next frame, even one of zero seconds.
    if (Time::FrameCount() == routine.waitingSinceFrame) return false;
    return routine.wait.kind == Wait::Kind::Frame ||
           ClockOf(routine.wait.kind) + RoundingSlack >= routine.due;
}

}  // namespace

void RunningRoutine::Resume() {
    std::optional<Wait> next;
    executing = true;
    Guarded([&] { next = body.Step(&stopped); });
    executing = false;
    if (!next || stopped) return Stop();

    wait = std::move(*next);
    waitingSinceFrame = Time::FrameCount();
    due = ClockOf(wait.kind) + wait.seconds;
}

void RunningRoutine::Stop() {
    stopped = true;
    // A running body must not be destroyed under its own step. `Resume` calls `Stop` again once
    // `executing` is false, and the body is released then.
    if (!executing) body = {};
}

std::shared_ptr<RunningRoutine> RoutineScheduler::Add(Routine body) {
    auto routine = std::allocate_shared<RunningRoutine>(std::pmr::polymorphic_allocator<>(&Memory()));
    routine->body = std::move(body);
    return Immortal<Schedule>().emplace_back(std::move(routine));
}

void RoutineScheduler::ResumeDue(Moment moment) {
    Schedule& schedule = Immortal<Schedule>();
    // The count is fixed first, so a routine started during this pass waits for a later one. An
    // index survives the growth of the list, where an iterator would not.
    for (size_t i = 0, count = schedule.size(); i < count; ++i) {
        RunningRoutine& routine = *schedule[i];
        if (!routine.stopped && MomentOf(routine.wait.kind) == moment && IsDue(routine)) routine.Resume();
    }
    std::erase_if(schedule, [](const auto& routine) { return routine->stopped; });
}

std::pmr::memory_resource& RoutineScheduler::Memory() {
#if __has_feature(address_sanitizer)
    return *std::pmr::new_delete_resource();  // A pool would hide the use of a freed frame.
#else
    return Immortal<std::pmr::unsynchronized_pool_resource>();
#endif
}

}  // namespace engine
