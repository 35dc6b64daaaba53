#pragma once

namespace lumora {

/// The strength of a zoom blur that climbs from 0 for the first half of its time and falls from the peak for
/// the second. Both go by the same step each frame, so the last one may end a step below 0.
class ZoomPulse {
public:
    /// The step is fixed by the length of the frame in which the pulse begins.
    ZoomPulse(float time, float peak, float deltaTime)
        : fullTime(time), speed(peak / (time / deltaTime) * 2) {}

    /// The strength for a frame that leaves `timeLeft`. `peak` is used up as the pulse falls.
    float Next(float timeLeft, float& peak) {
        return timeLeft > fullTime / 2 ? power += speed : peak -= speed;
    }

private:
    float fullTime;
    float speed;
    float power = 0;
};

}  // namespace lumora
