#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;  ///< None leaves the pose to the layers below.
    float speed = 1;
    /// The state that follows when a clip that does not repeat has ended. Without one its last pose is held.
    std::string next;
    float nextFade = 0;  ///< Seconds.
};

struct AnimatorLayer {
    float weight = 1;
    std::vector<AnimatorState> states;  ///< The layer starts in the first.
};

/// The states that animators can be in: a ".animator.json" file (docs/effects.md).
class AnimatorController : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    std::vector<AnimatorLayer> layers;

    /// The clips of all states, in their order, each once.
    std::vector<Ref<AnimationClip>> Clips() const;
    /// The first with exactly that `ClipName`, or none.
    Ref<AnimationClip> FindClip(std::string_view clipName) const;
    /// Throws when a state's `next` is not in its layer.
    void Validate() const;
};

}  // namespace engine
