#pragma once

#include <memory_resource>

#include "engine/scene/Routine.h"

namespace engine {

/// A started routine, shared by the scheduler and the component that owns it.
struct RunningRoutine {
    Routine body;
    Wait wait;
    int waitingSinceFrame = 0;
    double due = 0;
    bool isDelayedCall = false;
    bool stopped = false;  ///< Also when it has ended by itself.
    bool executing = false;

    void Resume();
    void Stop();
};

/// Resumes routines in the order in which they were started. Only components and the frame loop use it.
class RoutineScheduler {
public:
    enum class Moment { AfterFixedStep, AfterUpdate, EndOfFrame };

    /// The caller runs it up to its first wait.
    static std::shared_ptr<RunningRoutine> Add(Routine body);
    static void ResumeDue(Moment moment);
    static std::pmr::memory_resource& Memory();
};

}  // namespace engine
