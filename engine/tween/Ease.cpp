/*
 * Turns a share of the time into a share of the way. `Eased` settles both ends itself and passes
 * only times between 0 and 1 to the curves. A family is one function that starts gently; `Out`
 * turns it round so that it ends gently, and `InOut` joins both at half size. Spring, shake and
 * punch have no such variants.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace engine {

namespace {

// Each family is written once, as the curve that starts gently.
using GentleStart = float (*)(float time);

constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;
/// The two-sided back and elastic curves spend half the time on each side, and make up for it by these.
constexpr float TwoSidedOvershoot = 1.525f;
constexpr float TwoSidedPeriod = 1.5f;

// Runs the curve backwards and upside down. The square at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(GentleStart in, float time) {
    return 1 - in(1 - time);
}

// The first half plays the curve at double speed and half height, and the second half mirrors it.
// The square at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
float InOut(GentleStart in, float time) {
    return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

template <int Exponent>
float Power(float time) {
    return time * Power<Exponent - 1>(time);
}

template <>
float Power<1>(float time) {
    return time;
}

float Sine(float time) {
    return 1 - std::cos(time * Pi / 2);
}

// At time 0 this is 2 to the power of -10, about 0.001, and not 0; `Eased` answers that end
// itself.
float Expo(float time) {
    return std::exp2(10 * (time - 1));
}

float Circ(float time) {
    return 1 - std::sqrt(1 - time * time);
}

/// Four arcs of one parabola, each twice as wide and four times as high as the one before.
float Bounce(float time) {
    constexpr float Span = 2.75f;  // From the top of the last arc back to the start, in halves of that arc.
    const float fall = (1 - time) * Span;
    // Negative outside the arc's own span, so the largest of the four is the arc that `fall` lies
    // in. At time 0.5 `fall` is 1.375, and the second arc wins with 0.25 - 0.125 * 0.125 =
    // 0.234375.
    const auto arc = [&](float middle, float halfWidth) {
        return Power<2>(halfWidth) - Power<2>(fall - middle);
    };
    return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

// Stays below 0 until the time reaches overshoot / (overshoot + 1), about 0.63 for
// `BackOvershoot`, and comes to 1 at time 1 for any overshoot.
float BackBy(float overshoot, float time) {
    return time * time * ((overshoot + 1) * time - overshoot);
}

float Back(float time) {
    return BackBy(BackOvershoot, time);
}

float TwoSidedBack(float time) {
    return BackBy(BackOvershoot * TwoSidedOvershoot, time);
}

// The cosine is counted from the end, so the curve arrives at 1 whatever the period.
float ElasticBy(float period, float time) {
    return Expo(time) * std::cos((1 - time) * 2 * Pi / period);
}

float Elastic(float time) {
    return ElasticBy(ElasticPeriod, time);
}

float TwoSidedElastic(float time) {
    return ElasticBy(ElasticPeriod * TwoSidedPeriod, time);
}

/// A damped swing about the end.
float Spring(float time) {
    // Seven quarter turns, so the cosine too is at 0 when the time is up.
    constexpr float Swings = 1.75f;
    return 1 - Power<4>(1 - time) * std::cos(2 * Pi * Swings * time);
}

float Shake(float time) {
    return std::sin(2 * Pi * time);
}

float Punch(float time) {
    constexpr float Rise = 0.1f;
    constexpr float Swings = 2.25f;
    // The rise ends at 1, where the swing below begins, so the two parts meet without a jump.
    if (time < Rise) return Out(Sine, time / Rise);
    const float settled = (time - Rise) / (1 - Rise);
    return Power<3>(1 - settled) * std::cos(2 * Pi * Swings * settled);
}

}  // namespace

float Eased(Ease ease, float time) {
    // Written as a negation so that NaN gives 0 too.
    if (!(time > 0)) return 0;
    // Answered here because rounding in the curves could miss the exact ends.
    if (time >= 1) return ease == Ease::Shake || ease == Ease::Punch ? 0 : 1;

    switch (ease) {
        case Ease::InQuad: return Power<2>(time);
        case Ease::OutQuad: return Out(Power<2>, time);
        case Ease::InOutQuad: return InOut(Power<2>, time);
        case Ease::InCubic: return Power<3>(time);
        case Ease::OutCubic: return Out(Power<3>, time);
        case Ease::InOutCubic: return InOut(Power<3>, time);
        case Ease::InQuart: return Power<4>(time);
        case Ease::OutQuart: return Out(Power<4>, time);
        case Ease::InOutQuart: return InOut(Power<4>, time);
        case Ease::InQuint: return Power<5>(time);
        case Ease::OutQuint: return Out(Power<5>, time);
        case Ease::InOutQuint: return InOut(Power<5>, time);
        case Ease::InSine: return Sine(time);
        case Ease::OutSine: return Out(Sine, time);
        case Ease::InOutSine: return InOut(Sine, time);
        case Ease::InExpo: return Expo(time);
        case Ease::OutExpo: return Out(Expo, time);
        case Ease::InOutExpo: return InOut(Expo, time);
        case Ease::InCirc: return Circ(time);
        case Ease::OutCirc: return Out(Circ, time);
        case Ease::InOutCirc: return InOut(Circ, time);
        case Ease::InBounce: return Bounce(time);
        case Ease::OutBounce: return Out(Bounce, time);
        case Ease::InOutBounce: return InOut(Bounce, time);
        case Ease::InBack: return Back(time);
        case Ease::OutBack: return Out(Back, time);
        case Ease::InOutBack: return InOut(TwoSidedBack, time);
        case Ease::InElastic: return Elastic(time);
        case Ease::OutElastic: return Out(Elastic, time);
        case Ease::InOutElastic: return InOut(TwoSidedElastic, time);
        case Ease::Spring: return Spring(time);
        case Ease::Shake: return Shake(time);
        case Ease::Punch: return Punch(time);
        default: return time;
    }
}

}  // namespace engine
