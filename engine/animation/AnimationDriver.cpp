/*
 * Runs one animation step per frame, then sends the events passed in it. OnPhase has the derived
 * class's Animate move the layers through Advance, which notes due events in a list. They are sent
 * after Animate returns, so receivers may start or replace clips without disturbing the loop over
 * the layers.
 */
#include "engine/animation/AnimationDriver.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// How often one event is sent in one frame, however fast its clip runs.
constexpr int MostRepeats = 8;

}  // namespace

void AnimationDriver::Describe(TypeBuilder<AnimationDriver>& type) {
    type.Method("Rebind", &AnimationDriver::Rebind);
}

void AnimationDriver::Start(ClipLayer& layer, const std::shared_ptr<ClipState>& state, float fadeSeconds) {
    layer.Play(state, fadeSeconds);
    hasFreshStart = true;
}

void AnimationDriver::Advance(float deltaTime) {
    for (ClipLayer& layer : layers) {
        layer.Advance(deltaTime);
        const ClipState* state = layer.Current();
        if (state && state->enabled && state->clip && layer.weight > 0) NoteEvents(*state);
    }
}

void AnimationDriver::NoteEvents(const ClipState& state) {
    const auto events = state.clip->Events();
    const WrapMode mode = state.EffectiveWrapMode();
    // Beginning where the step began keeps the order across the seam of a loop.
    const float began = WrapTime(state.previousTime, state.Length(), mode);
    // With events at 0.2, 0.5 and 0.9 and a step that began at 0.6, this is 2, and they are
    // visited as 0.9, 0.2, 0.5. A beginning past the last event gives the size, which the modulo
    // turns into 0.
    const size_t first = std::ranges::lower_bound(events, began, {}, &AnimationEvent::time) - events.begin();
    for (size_t offset = 0; offset < events.size(); ++offset) {
        const size_t index = (first + offset) % events.size();
        const int passings =
            CountPassings(events[index].time, state.previousTime, state.time, state.Length(), mode);
        // Repeats of one event are noted side by side, before the next event's.
        dueEvents.insert(dueEvents.end(), Clamp(passings, 0, MostRepeats), {state.clip, index});
    }
}

void AnimationDriver::OnPhase() {
    // Cleared before Animate, so a start made by an event's receiver still counts as fresh until
    // the next frame.
    hasFreshStart = false;
    dueEvents.clear();
    Animate(Time::Delta());
    for (const auto& [clip, index] : dueEvents) {
        // A receiver may disable this driver. The events still due are then dropped.
        if (!clip || !IsActiveAndEnabled()) return;
        const AnimationEvent& event = clip->Events()[index];
        if (!event.SendTo(Owner())) {
            Log::Warning("Nothing on {} receives the animation event {}", Owner().Path(), event.functionName);
        }
    }
}

}  // namespace engine
