#pragma once

namespace engine {

/// What a clip does at its end.
enum class WrapMode {
    Default,  ///< Leaves the choice to the next in line: the player, then the clip, and then it is `Once`.
    Once,
    Loop,
    PingPong,
    ClampForever,  ///< Goes on playing its last pose.
};

/// The moment of a clip that is shown after it has played for `time` seconds.
float WrapTime(double time, float length, WrapMode mode);

/// How often playing from `from` to `to`, in either direction, passes `moment` of the clip. A moment is
/// passed on leaving it, except that the end of a clip that does not repeat is passed on reaching it.
int CountPassings(float moment, double from, double to, float length, WrapMode mode);

}  // namespace engine
