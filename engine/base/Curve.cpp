/*
 * Builds and evaluates curves of cubic segments. Evaluation first folds a time outside the keys
 * back into their range, if the wrap mode asks for it, and then blends the two keys around it.
 * This relies on the keys being in the order of their times, which AddKey maintains.
 */
#include "engine/base/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Wrap(float time, float start, float length, CurveWrap wrap) {
    if (wrap == CurveWrap::Clamp || !(length > 0)) return time;
    const float period = wrap == CurveWrap::PingPong ? 2 * length : length;
    // With start 0 and length 2, Loop turns -0.5 into 1.5, as the negative remainder is raised by
    // one period. PingPong has period 4 and turns 3 into 1, on the way back.
    float offset = std::fmod(time - start, period);
    if (offset < 0) offset += period;
    return start + (offset > length ? period - offset : offset);
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float length = to.time - from.time;
    const float t = (time - from.time) / length;
    const float rest = 1 - t;
    const float eased = std::lerp(from.value, to.value, t * t * (3 - 2 * t));
    // The tangent term is zero at both keys, so tangents bend the segment without moving its ends.
    // Between two zero values one unit apart, an out tangent of 1 and an in tangent of 0 give
    // 0.125 halfway.
    return eased + length * t * rest * (rest * from.outTangent - t * to.inTangent);
}

}  // namespace

Curve Curve::Constant(float value) {
    return Linear(0, value, 1, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero. The second key then replaces the first, which leaves a
    // single key with `endValue`.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    Curve curve;
    curve.AddKey({startTime, startValue, slope, slope});
    curve.AddKey({endTime, endValue, slope, slope});
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    Curve curve;
    curve.AddKey({startTime, startValue});
    curve.AddKey({endTime, endValue});
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time;
    const float end = keys.back().time;
    if (time < start || time > end) time = Wrap(time, start, end - start, time < start ? preWrap : postWrap);
    // Catches clamped times before the first key and also NaN. Past this line `next` cannot be the
    // first key, so `next - 1` is valid.
    if (!(time > start)) return keys.front().value;

    const auto next = std::ranges::find_if(keys, [&](const Keyframe& key) { return key.time > time; });
    return next == keys.end() ? keys.back().value : Hermite(*(next - 1), *next, time);
}

void Curve::AddKey(const Keyframe& key) {
    const auto place =
        std::ranges::find_if(keys, [&](const Keyframe& other) { return other.time >= key.time; });
    if (place != keys.end() && place->time == key.time) {
        *place = key;
    } else {
        keys.insert(place, key);
    }
}

float Curve::EndTime() const {
    return keys.empty() ? 0 : keys.back().time;
}

}  // namespace engine
