/*
 * Measures how far a root track has moved and turned between a state's `previousTime` and `time`.
 * `MotionOf` cuts that step at the seams of a loop, takes the motion within each stretch from
 * `PlaceAt` and chains them with `Then`. The results are blended by the weights of the states.
 */
#include "engine/animation/RootMotion.h"

namespace engine {
namespace {

// Bounds the work for a very short clip or a very long step.
constexpr int MostLaps = 64;

/// Where the root is at a moment, with the rotation at the clip's start counting as none.
RootMotion PlaceAt(const AnimationClip& clip, std::string_view path, float time) {
    RootMotion place;
    for (const Track& track : clip.Tracks()) {
        if (track.path != path) continue;
        if (track.channel == TrackChannel::Position) place.move = Vec3(track.Sample(time));
        if (track.channel == TrackChannel::Rotation) {
            place.turn = AsRotation(track.Sample(time)) * glm::conjugate(AsRotation(track.Sample(0)));
        }
    }
    return place;
}

RootMotion MotionOf(const ClipState& state, std::string_view path) {
    const auto between = [&](float from, float to) {
        const RootMotion start = PlaceAt(*state.clip, path, from);
        const RootMotion end = PlaceAt(*state.clip, path, to);
        const Quat back = glm::conjugate(start.turn);
        // Move and turn are brought into the axes that the root had at `from`, which is what
        // `Then` expects of the next motion.
        return RootMotion{back * (end.move - start.move), back * end.turn};
    };
    const float length = state.Length();
    const WrapMode mode = state.EffectiveWrapMode();
    // With a length of 2, a step from 1.5 to 4.5 crosses 2 seams and is measured as 1.5 to 2, 0 to
    // 2 and 0 to 0.5. Playing backwards gives a negative count, and the stretches run down to 0
    // and go on from the end.
    const double seams = std::floor(state.time / length) - std::floor(state.previousTime / length);
    const int laps = mode == WrapMode::Loop ? Clamp(ToInt(seams), -MostLaps, MostLaps) : 0;

    RootMotion motion;
    float from = WrapTime(state.previousTime, length, mode);
    for (int lap = 0; lap < std::abs(laps); ++lap) {
        motion = motion.Then(between(from, laps > 0 ? length : 0));
        from = laps > 0 ? 0 : length;
    }
    return motion.Then(between(from, WrapTime(state.time, length, mode)));
}

}  // namespace

RootMotion MeasureRootMotion(const ClipLayer& layer, std::string_view path) {
    RootMotion blend;
    for (const auto& state : layer.states) {
        // `MotionOf` divides by the length; a state without a clip has length 0 and is left out
        // here.
        if (!state->enabled || !(state->Length() > 0)) continue;
        const RootMotion motion = MotionOf(*state, path);
        blend.move += motion.move * state->weight;
        blend.turn *= Slerp(Quat(), motion.turn, state->weight);
    }
    return blend;
}

}  // namespace engine
