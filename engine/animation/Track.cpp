/*
 * Finds the value of an animation track at a time from its sorted keys. `Sample` looks up the keys
 * around the time and steps, blends or follows a cubic curve between them; outside the keys it
 * holds the first or last value. It relies on what `Validate` checks: at least one key, rising
 * times and the right number of values.
 */
#include "engine/animation/Track.h"

#include "engine/base/Error.h"

namespace engine {
namespace {

constexpr size_t ValuesPerCubicKey = 3;

Vec4 ValueOfKey(const Track& track, size_t key) {
    // A cubic key takes three values, with its own in the middle: key 2 has 6 to 8, and its value
    // is at 7.
    return track.values[track.interpolation == TrackInterpolation::Cubic ? key * ValuesPerCubicKey + 1 : key];
}

Vec4 Hermite(Vec4 from, Vec4 fromTangent, Vec4 toTangent, Vec4 to, float t) {
    const float rest = 1 - t;
    return (from * (1 + 2 * t) + fromTangent * t) * (rest * rest) +
           (to * (3 - 2 * t) - toTangent * rest) * (t * t);
}

}  // namespace

void Track::Validate() const {
    const size_t wanted = times.size() * (interpolation == TrackInterpolation::Cubic ? ValuesPerCubicKey : 1);
    if (times.empty() || values.size() != wanted) {
        throw Error("The track of \"{}\" has {} values for {} times", path, values.size(), times.size());
    }
    if (!std::ranges::all_of(times, [](float time) { return std::isfinite(time); }) ||
        !std::ranges::is_sorted(times)) {
        throw Error("The times in the track of \"{}\" do not rise", path);
    }
}

Vec4 Track::Sample(float time) const {
    // The first key later than `time`: for keys at 0, 1 and 2, the time 1 gives index 2. As the
    // key before is not later than `time`, `span` is above 0 even where keys share a time.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0) return ValueOfKey(*this, 0);
    const Vec4 from = ValueOfKey(*this, next - 1);
    if (next == times.size() || interpolation == TrackInterpolation::Step) return from;

    const Vec4 to = ValueOfKey(*this, next);
    const float span = times[next] - times[next - 1];
    const float t = (time - times[next - 1]) / span;
    if (interpolation == TrackInterpolation::Cubic) {
        const size_t inTangent = next * ValuesPerCubicKey;
        // The tangents are the one leaving the previous key and the one entering the next:
        // `values[2]` and `values[3]` for `next` 1. They are per second, and `span` scales them to
        // `t`, which runs from 0 to 1.
        return Hermite(from, values[inTangent - 1] * span, values[inTangent] * span, to, t);
    }
    if (channel == TrackChannel::Rotation) return AsKey(Slerp(AsRotation(from), AsRotation(to), t));
    return Lerp(from, to, t);
}

}  // namespace engine
