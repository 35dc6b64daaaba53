/*
 * Keeps a component's callbacks in line with its state. Enabling, disabling and destruction lead
 * to `Settle`, which compares what should run with `running`, joins or leaves the callback queues
 * and calls the matching hook. Routines and delayed calls share one list and differ by a flag, so
 * deactivating the object stops the routines, while delayed calls last until `CancelCalls` or
 * `Finish`.
 */
#include "engine/scene/Component.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CallbackQueues.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

Routine CallOnce(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

Routine CallRepeatedly(float firstAfter, float period, std::function<void()> call) {
    // Counts from the last due time, so that small delays do not add up. With a period of 0.1, a
    // call due at 1.0 but made at 1.02 is followed by one at 1.1. If it was made at 1.25, the next
    // is due at 1.25, on the next frame, and the missed ones are not made up.
    for (double due = Time::Now() + firstAfter;; due = std::max(due + period, Time::Now())) {
        co_await Seconds(due - Time::Now());
        Guarded(call);
    }
}

}  // namespace

void Component::Describe(TypeBuilder<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled, Stored | Scripted)
        .Property("isActiveAndEnabled", &Component::IsActiveAndEnabled)
        .Property("sceneObject", &Component::Owner)
        .Property("transform", &Component::GetTransform)
        .Property("name", [](const Component& self) { return self.Owner().Name(); })
        .Method("GetComponent",
                [](const Component& self, const Type& wanted) { return self.Owner().GetComponent(wanted); });
}

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

void Component::SetEnabled(bool enable) {
    enabled = enable;
    // Before `OnCreate` only the flag is kept, since `Settle` could otherwise create the component
    // from here.
    if (created) Settle();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (ending || !owner->IsActive()) {
        Log::Error("{} cannot start a routine on the inactive object {}", GetType().name, owner->Path());
        return {};
    }
    return Run(std::move(routine), false);
}

void Component::StopRoutines() {
    Stop(false);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    // Refused while ending, because a call added in `OnDestroy` would come after `Finish` has
    // cancelled the others.
    return ending ? RoutineHandle() : Run(CallOnce(seconds, std::move(call)), true);
}

RoutineHandle Component::CallEvery(float firstAfter, float period, std::function<void()> call) {
    return ending ? RoutineHandle() : Run(CallRepeatedly(firstAfter, period, std::move(call)), true);
}

void Component::CancelCalls() {
    Stop(true);
}

RoutineHandle Component::Run(Routine routine, bool isDelayedCall) {
    // Stopped entries are swept only when the list is full, which spares most calls the search and
    // often saves the list from growing.
    if (routines.size() == routines.capacity()) {
        std::erase_if(routines, [](const auto& earlier) { return earlier->stopped; });
    }
    // A copy of the pointer, because the routine may start others in `Resume` and so move the
    // list's storage.
    const auto added = routines.emplace_back(RoutineScheduler::Add(std::move(routine)));
    // Set before `Resume`, so that a stop from inside the routine already finds it in the right
    // group.
    added->isDelayedCall = isDelayedCall;
    added->Resume();
    return RoutineHandle(added);
}

void Component::Stop(bool delayedCalls) {
    // By index and with a copy, because the locals of a routine may start or stop others as they end.
    for (size_t i = 0; i < routines.size(); ++i) {
        const auto routine = routines[i];
        if (routine->isDelayedCall == delayedCalls) routine->Stop();
    }
    std::erase_if(routines, [](const auto& routine) { return routine->stopped; });
}

void Component::Destroy() {
    if (ending) return;
    if (this == &GetTransform()) throw Error("a transform ends only with its object");
    Finish();
    owner->Forget(*this);
    Object::Destroy();
}

// Reached when a class does not override the callback. The first call takes the component off the
// queue, so a missing callback costs one call and not one a frame. The two below work alike.
void Component::OnFixedUpdate() {
    CallbackQueues::LeaveForGood(*this, FixedUpdate);
}

void Component::OnUpdate() {
    CallbackQueues::LeaveForGood(*this, Update);
}

void Component::OnLateUpdate() {
    CallbackQueues::LeaveForGood(*this, LateUpdate);
}

void Component::Settle() {
    if (!created && !ending && owner->IsActive()) {
        created = true;
        Guarded([&] { OnCreate(); });
    }
    if (!owner->IsActive()) StopRoutines();

    // Worked out after `OnCreate`, which may have changed `enabled`, deactivated the object or
    // ended the component.
    const bool shouldRun = created && enabled && !ending && owner->IsActive();
    if (shouldRun == running) return;
    // Set before the hooks. If `OnEnable` disables the component, the nested `Settle` finds it
    // running and calls `OnDisable`.
    running = shouldRun;
    if (running) {
        CallbackQueues::Join(*this);
        Guarded([&] { OnEnable(); });
    } else {
        CallbackQueues::Leave(*this);
        Guarded([&] { OnDisable(); });
    }
}

void Component::Finish() {
    if (std::exchange(ending, true)) return;
    // With `ending` set this can no longer create or enable, only disable a component that was
    // running.
    Settle();
    StopRoutines();
    CancelCalls();
    if (created) Guarded([&] { OnDestroy(); });
}

}  // namespace engine
