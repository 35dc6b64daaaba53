#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// A clip as one player plays it.
struct ClipState {
    static void Describe(TypeBuilder<ClipState>& type);

    std::string name;
    Ref<AnimationClip> clip;
    WrapMode wrapMode = WrapMode::Default;
    float speed = 1;
    double time = 0;          ///< Seconds played, not wrapped.
    double previousTime = 0;  ///< Before the last step.
    float weight = 0;
    bool enabled = false;  ///< Whether it is playing.

    float Length() const { return clip ? clip->Length() : 0; }
    /// Its own, else its clip's, else `Once`.
    WrapMode EffectiveWrapMode() const;
    /// Whether it has run out of a clip that does not repeat.
    bool HasEnded() const;
    void Stop();
};

/// Clips of which one is current while others may still be fading out.
class ClipLayer {
public:
    /// Shared, so that a script can keep one.
    std::vector<std::shared_ptr<ClipState>> states;
    float weight = 1;

    /// Null when there is none of that name.
    std::shared_ptr<ClipState> Find(std::string_view name) const;
    /// The state that was last played, or null.
    ClipState* Current() const { return current.get(); }
    bool IsPlaying() const;

    /// Makes the state current over `fadeSeconds`, from the time that it is at. A fade to it that is under
    /// way goes on as it was.
    void Play(const std::shared_ptr<ClipState>& state, float fadeSeconds);
    void Stop();
    /// Moves the times and the fade on.
    void Advance(float deltaTime);

private:
    void SetCurrentWeight(float currentWeight);

    std::shared_ptr<ClipState> current;
    float fadeLeft = 0;  ///< Seconds.
};

}  // namespace engine
