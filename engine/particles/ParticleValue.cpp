/*
 * Blends a lower and an upper value, each a number times its curve.
 */
#include "engine/particles/ParticleValue.h"

#include "engine/base/Math.h"

namespace engine {

ParticleValue ParticleValue::Along(Curve curve, float multiplier) {
    ParticleValue value(multiplier);
    value.curve = std::move(curve);
    return value;
}

float ParticleValue::Evaluate(float time, float place) const {
    const float upper = curve.keys.empty() ? 1 : curve.Evaluate(time);
    // With min 2, max 4 and only `curve` set, at 0.5, the bounds are 1 and 2, so place 0.5 gives
    // 1.5.
    const float lower = minCurve.keys.empty() ? upper : minCurve.Evaluate(time);
    return LerpUnclamped(min * lower, max * upper, place);
}

void ParticleValue::Scale(float factor) {
    min *= factor;
    max *= factor;
}

}  // namespace engine
