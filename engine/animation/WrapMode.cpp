#include "engine/animation/WrapMode.h"

#include "engine/base/Math.h"

namespace engine {
namespace {

/// How many of `moment` plus a whole number of periods lie from `from` up to but without `to`.
double CountRepeats(double moment, double from, double to, double period) {
    if (to < from) return CountRepeats(-moment, -from, -to, period);
    return std::ceil((to - moment) / period) - std::ceil((from - moment) / period);
}

double Remainder(double time, double period) {
    return time - period * std::floor(time / period);
}

}  // namespace

float WrapTime(double time, float length, WrapMode mode) {
    if (!(length > 0)) return 0;
    if (mode == WrapMode::Loop) time = Remainder(time, length);
    if (mode == WrapMode::PingPong) time = length - std::abs(Remainder(time, 2.0 * length) - length);
    return static_cast<float>(Clamp<double>(time, 0, length));
}

int CountPassings(float moment, double from, double to, float length, WrapMode mode) {
    if (length > 0 && mode == WrapMode::Loop) {
        // The end of one lap is the start of the next, but a clip that has only just started has ended none.
        const bool startsAtSeam = moment >= length && from == 0 && to > 0;
        return ToInt(CountRepeats(moment, from, to, length) - startsAtSeam);
    }
    if (length > 0 && mode == WrapMode::PingPong) {
        const bool isTurn = moment <= 0 || moment >= length;
        const double wayBack = isTurn ? 0 : CountRepeats(-moment, from, to, 2.0 * length);
        return ToInt(CountRepeats(moment, from, to, 2.0 * length) + wayBack);
    }
    if (to < from) return moment <= 0 ? from > 0 && to <= 0 : moment <= from && moment > to;
    return moment >= length && length > 0 ? from < length && to >= length : moment >= from && moment < to;
}

}  // namespace engine
