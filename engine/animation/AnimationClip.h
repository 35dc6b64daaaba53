#pragma once

#include <span>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Track.h"
#include "engine/animation/WrapMode.h"
#include "engine/scene/Asset.h"

namespace engine {

/// How the transforms of a hierarchy move over time, with events along the way.
class AnimationClip : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    /// Throws for a track that is not valid.
    AnimationClip(std::vector<Track> tracks, std::vector<AnimationEvent> events = {},
                  WrapMode wrapMode = WrapMode::Default);

    WrapMode wrapMode;

    /// The name without that of the model: "Walk" for the asset "Hero/Walk". Players know it by this name.
    std::string_view ClipName() const;
    /// Seconds up to the last key or event.
    float Length() const { return length; }
    std::span<const Track> Tracks() const { return tracks; }
    /// In the order of their times.
    std::span<const AnimationEvent> Events() const { return events; }

private:
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
    float length = 0;
};

}  // namespace engine
