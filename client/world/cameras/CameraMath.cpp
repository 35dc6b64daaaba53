/*
 * Provides stateless camera arithmetic, with angles in degrees.
 */
#include "client/world/cameras/CameraMath.h"

using namespace engine;

namespace lumora {

Vec3 SlerpVectors(Vec3 from, Vec3 to, float t) {
    if (t >= 1) return to;
    const Vec3 fromDirection = Normalized(from);
    const Vec3 toDirection = Normalized(to);
    const Vec3 axis = glm::cross(fromDirection, toDirection);
    const float cosine = glm::dot(fromDirection, toDirection);
    // Parallel vectors have no axis between them and go straight. Opposite ones have a negative
    // cosine and get a substitute axis below.
    if (Normalized(axis) == Vec3() && cosine >= 0) return Lerp(from, to, t);

    // Far from the origin a camera's step is a tiny angle, which an arc cosine would round to nothing.
    const float angle = glm::degrees(std::atan2(glm::length(axis), cosine));
    const Vec3 pivot = Normalized(axis) == Vec3() ? LookRotation(from) * Axis::Up : Normalized(axis);
    return AngleAxis(angle * Clamp01(t), pivot) * fromDirection * Lerp(glm::length(from), glm::length(to), t);
}

float LimitDraggedAngle(float angle, float delta, float min, float max) {
    // With limits of -20 and 60, a rising 350 stands for -10 and stays, while 70 becomes 60.
    // Falling, 335 becomes -25 and then -20.
    if (delta > 0) return std::min(angle, angle >= min + FullTurn ? FullTurn : max);
    return Clamp(angle > max ? angle - FullTurn : angle, min, max);
}

float NearerYaw(float current, float wanted) {
    const bool liesAcrossZero = current * wanted < 0;
    if (!liesAcrossZero) return wanted;
    // From 170 to -170 this gives 190, a turn of 20 degrees instead of 340.
    const float otherWay = wanted - std::copysign(FullTurn, wanted);
    return std::abs(current - otherWay) < std::abs(current - wanted) ? otherWay : wanted;
}

Vec3 OrbitOffset(Vec3 forward, Vec3 right, float pitch, float yaw, float distance) {
    return AngleAxis(yaw, Axis::Up) * AngleAxis(pitch, right) * (-distance * forward);
}

float FadeVisibility(float distance, float start, float end) {
    // Equal bounds make a hard switch and would otherwise divide by zero.
    if (start == end) return distance > end ? 1 : 0;
    constexpr float Steps = 100;
    constexpr float Rounding = 1e-3f;  // Keeps an exact half from being cut down to 0.49.
    // From 10 down to 5, a distance of 6 gives 0.2, smoothed to 0.104.
    const float t = std::floor(Clamp01((distance - end) / (start - end)) * Steps + Rounding) / Steps;
    return t * t * (3 - 2 * t);
}

}  // namespace lumora
