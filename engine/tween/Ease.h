#pragma once

namespace engine {

/// How a tween's value follows its time. Scripts and templates hold the numbers, so the order is fixed.
enum class Ease {
    NotUsed,
    Linear,
    OutQuad,
    InQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    Spring,
    Shake,  ///< Out to the end, as far to the other side, and back to the start.
    Punch,  ///< Quickly out to the end, then swings to rest at the start.
    // These four are no curves, and act as linear.
    Once,
    Clamp,
    PingPong,
    AnimationCurve,
};

/// The share of the way at a share of the time. It is exactly 0 at the start and, but for `Shake` and
/// `Punch`, exactly 1 at the end; in between some curves overshoot. An unknown number is linear.
float Eased(Ease ease, float time);

}  // namespace engine
