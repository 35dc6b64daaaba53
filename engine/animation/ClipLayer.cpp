/*
 * Keeps the times and weights of a group of clips and moves a cross-fade between them on. `Play`
 * picks the current state and how long its fade lasts; `Advance` then steps the times and hands
 * weight over bit by bit through `SetCurrentWeight`, which stops the other states once the current
 * one has it all. Times are left unwrapped, so that a reader can count the laps between
 * `previousTime` and `time`.
 */
#include "engine/animation/ClipLayer.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void ClipState::Describe(TypeBuilder<ClipState>& type) {
    type.Field("name", &ClipState::name, Scripted | ReadOnly)
        .Field("clip", &ClipState::clip, Scripted | ReadOnly)
        .Field("wrapMode", &ClipState::wrapMode, Scripted)
        .Field("speed", &ClipState::speed, Scripted)
        .Field("time", &ClipState::time, Scripted)
        .Field("weight", &ClipState::weight, Scripted | ReadOnly)
        .Field("enabled", &ClipState::enabled, Scripted | ReadOnly)
        .Property("length", &ClipState::Length);
}

WrapMode ClipState::EffectiveWrapMode() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    return clip && clip->wrapMode != WrapMode::Default ? clip->wrapMode : WrapMode::Once;
}

bool ClipState::HasEnded() const {
    const WrapMode mode = EffectiveWrapMode();
    if (mode == WrapMode::Loop || mode == WrapMode::PingPong) return false;
    // A clip played backwards ends at its start, so with a negative speed the time is held against
    // 0 instead of the length.
    return speed < 0 ? time <= 0 : time >= Length();
}

void ClipState::Stop() {
    enabled = false;
    weight = 0;
    time = 0;
    previousTime = 0;
}

std::shared_ptr<ClipState> ClipLayer::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &ClipState::name);
    return found == states.end() ? nullptr : *found;
}

bool ClipLayer::IsPlaying() const {
    return std::ranges::any_of(states, &ClipState::enabled);
}

void ClipLayer::Play(const std::shared_ptr<ClipState>& state, float fadeSeconds) {
    // Asking again for a fade to the current state leaves `fadeLeft` alone, so repeated calls do
    // not draw the fade out. A fade of zero falls through and takes full weight at once.
    if (state == current && state->enabled && fadeSeconds > 0) return;
    current = state;
    current->enabled = true;
    fadeLeft = fadeSeconds > 0 ? fadeSeconds : 0;
    if (fadeLeft == 0) SetCurrentWeight(1);
}

void ClipLayer::Stop() {
    for (const auto& state : states) state->Stop();
    // `current` stays set, but its state is no longer enabled, so `Play` with the same state
    // starts a new fade.
    fadeLeft = 0;
}

void ClipLayer::Advance(float deltaTime) {
    for (const auto& state : states) {
        if (!state->enabled) continue;
        state->previousTime = state->time;
        state->time += deltaTime * state->speed;
    }
    if (fadeLeft <= 0) return;
    const float step = Clamp(std::abs(deltaTime), 0, fadeLeft);
    // Lerping by the share of the time that is left makes the fade linear: with 0.3 s left, a step
    // of 0.1 s takes the weight from 0 to 1/3, and the next from 1/3 to 2/3. The last step sets
    // exactly 1, which `SetCurrentWeight` needs to stop the others.
    SetCurrentWeight(step == fadeLeft ? 1 : Lerp(current->weight, 1.0f, step / fadeLeft));
    fadeLeft -= step;
}

/// The others give way in proportion to their weights.
void ClipLayer::SetCurrentWeight(float currentWeight) {
    // When the current weight goes from 0.25 to 0.5, the others are scaled by 0.5 / 0.75, so a sum
    // of 0.75 becomes 0.5 and the total stays 1. A weight already at 1 would divide by zero, hence
    // the 0.
    const float kept = current->weight < 1 ? (1 - currentWeight) / (1 - current->weight) : 0;
    for (const auto& state : states) {
        if (state == current || !state->enabled) continue;
        state->weight *= kept;
        if (currentWeight >= 1) state->Stop();
    }
    current->weight = currentWeight;
}

}  // namespace engine
