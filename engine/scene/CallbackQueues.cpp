/*
 * Calls `OnStart` and the per-frame callbacks from a list of pending starts and a queue for each
 * beat. A component stores its place in each queue, so leaving blanks a slot without a search. The
 * gaps are closed after a run, when the places are renumbered.
 */
#include "engine/scene/CallbackQueues.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine {

struct CallbackQueues::State {
    std::vector<Ref<Component>> starts;
    /// A component that leaves becomes a gap, so that a queue can be changed while it runs.
    std::array<std::vector<Component*>, Component::BeatCount> queues;
};

void CallbackQueues::Join(Component& component) {
    State& state = Immortal<State>();
    if (!component.started) state.starts.emplace_back(component);
    for (int beat = 0; beat < Component::BeatCount; ++beat) {
        if (component.queuePlaces[beat] == Component::Lacking) continue;
        component.queuePlaces[beat] = static_cast<int>(state.queues[beat].size());
        state.queues[beat].push_back(&component);
    }
}

void CallbackQueues::Leave(Component& component) {
    for (int beat = 0; beat < Component::BeatCount; ++beat) Vacate(component, beat);
}

void CallbackQueues::LeaveForGood(Component& component, Component::Beat beat) {
    Vacate(component, beat);
    // After `Vacate`, which needs the old place and overwrites it with `NotQueued`. `Lacking`
    // makes later joins skip this beat.
    component.queuePlaces[beat] = Component::Lacking;
}

void CallbackQueues::Vacate(Component& component, int beat) {
    int& place = component.queuePlaces[beat];
    // `NotQueued` and `Lacking` are both negative, so leaving twice does nothing and `Lacking` is
    // kept.
    if (place < 0) return;
    Immortal<State>().queues[beat][place] = nullptr;
    place = Component::NotQueued;
}

void CallbackQueues::RunStarts() {
    auto& starts = Immortal<State>().starts;
    for (size_t i = 0; i < starts.size(); ++i) {
        Component* component = starts[i].Get();
        // A component that is disabled and enabled again before its start is listed twice, and
        // `started` lets only the first entry through. One that is not running is dropped
        // unmarked, so its next `Join` lists it again.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        Guarded([&] { component->OnStart(); });
    }
    starts.clear();
}

void CallbackQueues::Run(Component::Beat beat) {
    constexpr void (Component::* callbacks[])() = {&Component::OnFixedUpdate, &Component::OnUpdate,
                                                   &Component::OnLateUpdate};
    RunStarts();
    const auto& queue = Immortal<State>().queues[beat];
    for (size_t i = 0, count = queue.size(); i < count; ++i) {
        if (Component* component = queue[i]) Guarded([&] { (component->*callbacks[beat])(); });
    }
    CloseGaps(beat);
    // No fixed step runs while the time scale is 0, and the gaps of that queue must not pile up.
    if (beat == Component::LateUpdate) CloseGaps(Component::FixedUpdate);
}

void CallbackQueues::CloseGaps(Component::Beat beat) {
    auto& queue = Immortal<State>().queues[beat];
    if (std::erase(queue, nullptr) == 0) return;
    // After [A, gap, B] closes, B has moved from place 2 to 1. With the old number, a later
    // `Vacate` would write to the wrong slot.
    for (size_t i = 0; i < queue.size(); ++i) queue[i]->queuePlaces[beat] = static_cast<int>(i);
}

}  // namespace engine
