#pragma once

#include "engine/base/Curve.h"

namespace engine {

/// A number of a particle system that may differ between particles and change over time.
struct ParticleValue {
    ParticleValue(float constant = 0) : min(constant), max(constant) {}
    static ParticleValue Along(Curve curve, float multiplier = 1);

    /// Each particle keeps one place between the lower value, `min` times `minCurve`, and the upper one,
    /// `max` times `curve`. Without keys `curve` counts as 1, and `minCurve` as `curve`.
    float min;
    float max;
    Curve curve;
    Curve minCurve;

    /// `time` and the particle's `place` both run from 0 to 1.
    float Evaluate(float time, float place) const;
    void Scale(float factor);
};

}  // namespace engine
