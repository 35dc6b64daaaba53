#pragma once

#include "engine/animation/AnimationDriver.h"

namespace engine {

/// Plays clips by name, one at a time or fading from one to the next. Disabling it stops them.
class ClipPlayer : public AnimationDriver {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    static constexpr float DefaultFade = 0.3f;

    ClipPlayer() { layers.resize(1); }

    bool playOnEnable = true;  ///< Whether the default clip starts by itself.

    Ref<AnimationClip> DefaultClip() const { return defaultClip; }
    /// Also adds the clip under its own name, unless there is a state of that name.
    void SetDefaultClip(Ref<AnimationClip> clip);
    /// Adds a state, or gives the state of that name another clip.
    void AddClip(Ref<AnimationClip> clip, const std::string& name);

    /// Null when there is none of that name.
    std::shared_ptr<ClipState> State(std::string_view name) const { return layers.front().Find(name); }
    /// In the order of adding.
    const std::vector<std::shared_ptr<ClipState>>& States() const { return layers.front().states; }

    WrapMode GetWrapMode() const { return wrapMode; }
    /// Gives it to all states, and to those that are added later.
    void SetWrapMode(WrapMode mode);

    /// Plays the state from where it is and stops the others; the empty name is the default clip. Without
    /// such a state it warns and returns false.
    bool Play(std::string_view name = {}) { return CrossFade(name, 0); }
    bool CrossFade(std::string_view name, float seconds = DefaultFade);
    /// Stops and rewinds all states. The transforms stay as they are.
    void Stop() { layers.front().Stop(); }
    /// Whether that state is playing, or, without a name, any.
    bool IsPlaying(std::string_view name = {}) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float deltaTime) override;

private:
    std::vector<Ref<AnimationClip>> Clips() const;
    void AddClips(const std::vector<Ref<AnimationClip>>& clips);

    Ref<AnimationClip> defaultClip;
    WrapMode wrapMode = WrapMode::Default;
};

}  // namespace engine
