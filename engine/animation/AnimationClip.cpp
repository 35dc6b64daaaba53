/*
 * Builds a clip whose tracks are checked, whose events are sorted and whose length is known once
 * the constructor is done.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("wrapMode", &AnimationClip::wrapMode, Scripted)
        .Property("clipName", [](const AnimationClip& clip) { return std::string(clip.ClipName()); })
        .Property("length", &AnimationClip::Length);
}

AnimationClip::AnimationClip(std::vector<Track> newTracks, std::vector<AnimationEvent> newEvents,
                             WrapMode wrapMode)
    : wrapMode(wrapMode), tracks(std::move(newTracks)) {
    for (const Track& track : tracks) {
        track.Validate();
        // The length is the latest moment of all: tracks that end at 1.5 and 2 with an event at
        // 2.5 give 2.5.
        length = std::max(length, track.times.back());
    }
    for (AnimationEvent& event : newEvents) {
        length = std::max(length, event.time);
        // The upper bound puts an event behind those of the same time, so equal times keep the
        // order they were given in.
        const auto place = std::ranges::upper_bound(events, event.time, {}, &AnimationEvent::time);
        events.insert(place, std::move(event));
    }
}

std::string_view AnimationClip::ClipName() const {
    const size_t slash = Name().rfind('/');
    return std::string_view(Name()).substr(slash == std::string::npos ? 0 : slash + 1);
}

}  // namespace engine
