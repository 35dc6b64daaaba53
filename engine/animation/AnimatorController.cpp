/*
 * Answers questions about a controller's layers of states: which clips they use, which clip has a
 * given name, and whether each successor exists.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("layers", &AnimatorController::layers, Stored)
        .Property("clips", &AnimatorController::Clips)
        .Method("FindClip", &AnimatorController::FindClip);
}

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorLayer& layer : layers) {
        for (const AnimatorState& state : layer.states) {
            // States may lack a clip or share one, so the result has no empty references and no
            // repeats, in the order of first use.
            if (state.clip && std::ranges::find(clips, state.clip) == clips.end())
                clips.push_back(state.clip);
        }
    }
    return clips;
}

Ref<AnimationClip> AnimatorController::FindClip(std::string_view clipName) const {
    for (const Ref<AnimationClip>& clip : Clips()) {
        // Clip names leave out the model, so "Hero/Walk" and "Dog/Walk" both match "Walk", and the
        // one used first wins.
        if (clip->ClipName() == clipName) return clip;
    }
    return {};
}

// Throws at the first state whose successor is not in its own layer. Another layer's state of that
// name does not count, since the animator looks for successors only within the layer. An empty
// name means no successor.
void AnimatorController::Validate() const {
    for (const AnimatorLayer& layer : layers) {
        for (const AnimatorState& state : layer.states) {
            if (!state.next.empty() &&
                std::ranges::count(layer.states, state.next, &AnimatorState::name) == 0) {
                throw Error("{}: next: its layer has no state \"{}\"", state.name, state.next);
            }
        }
    }
}

}  // namespace engine
