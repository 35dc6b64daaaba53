/*
 * Plays named clips on the first layer, where the states live that `AddClip` makes and `CrossFade`
 * looks up. `Play` is a `CrossFade` without a fade. On a frame, `Animate` advances the layer,
 * applies the pose and then stops the player if a `Once` clip has run out, in that order.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Base<AnimationDriver>()
        .Field("playOnEnable", &ClipPlayer::playOnEnable, Stored | Scripted)
        .Property("clips", &ClipPlayer::Clips, &ClipPlayer::AddClips, Stored | Scripted | ReadOnly)
        .Property("clip", &ClipPlayer::DefaultClip, &ClipPlayer::SetDefaultClip, Stored | Scripted)
        .Property("wrapMode", &ClipPlayer::GetWrapMode, &ClipPlayer::SetWrapMode, Stored | Scripted)
        .Method("AddClip", &ClipPlayer::AddClip)
        .Method("State", &ClipPlayer::State)
        .Method("Play", &ClipPlayer::Play, {""})
        .Method("CrossFade", &ClipPlayer::CrossFade, {DefaultFade})
        .Method("Stop", &ClipPlayer::Stop)
        .Method("IsPlaying", &ClipPlayer::IsPlaying, {""});
}

void ClipPlayer::SetDefaultClip(Ref<AnimationClip> clip) {
    defaultClip = clip;
    // `CrossFade` finds the default clip by its `ClipName`, so a state of that name has to exist.
    // One that does keeps the clip it has.
    if (clip && !State(clip->ClipName())) AddClip(clip, std::string(clip->ClipName()));
}

void ClipPlayer::AddClip(Ref<AnimationClip> clip, const std::string& name) {
    if (const auto state = State(name)) {
        // The state object is kept, so whoever holds it, and its time and weight, carry on with
        // the new clip.
        state->clip = clip;
        return;
    }
    layers.front().states.push_back(std::make_shared<ClipState>(name, clip, wrapMode));
}

void ClipPlayer::SetWrapMode(WrapMode mode) {
    wrapMode = mode;
    for (const auto& state : States()) state->wrapMode = mode;
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    // Without a default clip the name stays empty and is looked up like any other.
    if (name.empty() && defaultClip) name = defaultClip->ClipName();
    const auto state = State(name);
    if (!state) {
        Log::Warning("The clip player of {} has no clip \"{}\"", Owner().Path(), name);
        return false;
    }
    Start(layers.front(), state, seconds);
    return true;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    if (name.empty()) return layers.front().IsPlaying();
    const auto state = State(name);
    return state && state->enabled;
}

void ClipPlayer::OnEnable() {
    AnimationDriver::OnEnable();
    // A state that is already playing is not cut off by the default clip.
    if (playOnEnable && defaultClip && !IsPlaying()) Play();
}

void ClipPlayer::OnDisable() {
    AnimationDriver::OnDisable();
    if (!HasFreshStart()) Stop();
}

void ClipPlayer::Animate(float deltaTime) {
    // `ClipLayer::Play` enables a state and makes it current in one go, so while something plays,
    // `Current()` below is not null.
    if (!IsPlaying()) return;
    Advance(deltaTime);
    ApplyPose();
    const ClipState& current = *layers.front().Current();
    // The check comes after `ApplyPose`, so the pose at the clip's end is written before `Stop`
    // rewinds the times; the transforms then keep it. In another mode that does not repeat, the
    // state stays enabled past its end.
    if (current.EffectiveWrapMode() == WrapMode::Once && current.HasEnded()) Stop();
}

std::vector<Ref<AnimationClip>> ClipPlayer::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const auto& state : States()) clips.push_back(state->clip);
    return clips;
}

void ClipPlayer::AddClips(const std::vector<Ref<AnimationClip>>& clips) {
    for (const Ref<AnimationClip>& clip : clips) {
        // The name comes from the clip, so empty entries have to be skipped. Of two clips with the
        // same name, the later replaces the earlier in one state.
        if (clip) AddClip(clip, std::string(clip->ClipName()));
    }
}

}  // namespace engine
