#pragma once

#include <vector>

namespace engine {

/// What a curve gives outside the time of its keys.
enum class CurveWrap {
    Clamp,  ///< The value of the nearest key, forever.
    Loop,
    PingPong,
};

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   ///< Slope on arrival, in value per unit of time.
    float outTangent = 0;  ///< Slope on leaving. An infinite tangent on either side makes a segment a step.
};

/// A value over time: cubic segments between keys. Without keys it is 0.
struct Curve {
    /// `value` from time 0 to 1.
    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    std::vector<Keyframe> keys;  ///< In the order of their times.
    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

    float Evaluate(float time) const;

    /// Inserts the key at its place, or replaces the key that has the same time.
    void AddKey(const Keyframe& key);

    /// The time of the last key; 0 without keys.
    float EndTime() const;
};

}  // namespace engine
