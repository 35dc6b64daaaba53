/*
 * Runs a frame as a fixed sequence: input, posted messages, starts, as many fixed steps as are
 * due, updates, late updates, the phases up to drawing, and the end-of-frame work. Components are
 * reached through `CallbackQueues`, routines through `RoutineScheduler` and other systems through
 * a signal for each phase. The posted messages have a lock, because other threads add to them.
 * `Shutdown` comes after the last frame.
 */
#include "engine/scene/FrameLoop.h"

#include <atomic>
#include <mutex>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/scene/CallbackQueues.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using Moment = RoutineScheduler::Moment;
using Messages = std::vector<std::function<void()>>;

struct LoopState {
    std::array<Signal<>, static_cast<size_t>(FramePhase::EndOfFrame) + 1> phases;
    Signal<> shuttingDown;
    std::mutex postLock;
    Messages posted;
    int targetFrameRate = 0;
    bool paused = false;
};

// Atomic and apart from `LoopState`, so that `Quit` is a single store without a lock, as a signal
// handler needs.
std::atomic<bool> quitting = false;

LoopState& State() {
    return Immortal<LoopState>();
}

Messages TakePosted() {
    const std::scoped_lock lock(State().postLock);
    // Taken out whole, so that the lock is free while the work runs. Work that posts more does not
    // deadlock, and its message waits for the next frame.
    return std::exchange(State().posted, {});
}

void RunPhase(FramePhase phase) {
    EmitGuarded(FrameLoop::Phase(phase));
}

void DestroyScene() {
    // An ending component may make another object, such as the host of a service that it uses.
    constexpr int MaxRounds = 8;
    // The limit keeps components that go on making new objects as they end from holding up the
    // shutdown for ever.
    for (int round = 0; round < MaxRounds && !SceneObject::Roots().empty(); ++round) {
        const auto roots = SceneObject::Roots();
        for (SceneObject* root : std::vector(roots.begin(), roots.end())) root->Destroy();
    }
    Object::FreeDestroyed();
}

}  // namespace

void FrameLoop::RunFrame() {
    Time::BeginFrame();
    RunPhase(FramePhase::Input);
    // Background operations complete here, so the starts and updates of this frame already see
    // them as done.
    for (const auto& work : TakePosted()) Guarded(work);
    CallbackQueues::RunStarts();

    while (Time::NextFixedStep()) {
        CallbackQueues::Run(Component::FixedUpdate);
        RunPhase(FramePhase::Physics);
        RoutineScheduler::ResumeDue(Moment::AfterFixedStep);
    }

    CallbackQueues::Run(Component::Update);
    RoutineScheduler::ResumeDue(Moment::AfterUpdate);
    RunPhase(FramePhase::Animation);
    CallbackQueues::Run(Component::LateUpdate);
    // Components enabled since the late updates began get their `OnStart` before they are first
    // drawn.
    CallbackQueues::RunStarts();
    RunPhase(FramePhase::Effects);
    RunPhase(FramePhase::UiLayout);
    RunPhase(FramePhase::Drawing);
    RoutineScheduler::ResumeDue(Moment::EndOfFrame);
    RunPhase(FramePhase::EndOfFrame);
    Object::FreeDestroyed();
}

Signal<>& FrameLoop::Phase(FramePhase phase) {
    return State().phases.at(static_cast<size_t>(phase));
}

void FrameLoop::Post(std::function<void()> work) {
    const std::scoped_lock lock(State().postLock);
    State().posted.push_back(std::move(work));
}

void FrameLoop::Quit() {
    quitting = true;
}

bool FrameLoop::IsQuitting() {
    return quitting;
}

void FrameLoop::SetPaused(bool paused) {
    if (std::exchange(State().paused, paused) == paused) return;
    Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
}

int FrameLoop::TargetFrameRate() {
    return State().targetFrameRate;
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

void FrameLoop::Shutdown() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    DestroyScene();
    EmitGuarded(ShuttingDown());
    // Drops the waiting messages without running them. This follows `ShuttingDown`, where systems
    // stop their threads, so that messages posted until then go too.
    TakePosted();
    RoutineScheduler::ResumeDue(Moment::EndOfFrame);
    Object::ForEach([](Object& object) {
        // Components are passed over: they end with their objects, and a transform throws when it
        // is destroyed by itself.
        if (!dynamic_cast<Component*>(&object)) object.Destroy();
    });
    Object::FreeDestroyed();
}

Signal<>& FrameLoop::ShuttingDown() {
    return State().shuttingDown;
}

void FrameLoop::Broadcast(const std::function<void(Component&)>& notify) {
    for (const Ref<Component>& component : SceneObject::FindComponents<Component>()) {
        // Checked at each turn, because an earlier callback may have destroyed or disabled a
        // component found at the start.
        if (component && component->running) Guarded([&] { notify(*component); });
    }
}

}  // namespace engine
