/*
 * Supplies the geometry, interpolation and rotation helpers on top of glm. Degenerate input mostly
 * gets a defined result instead of NaN: the `Normalized` functions return zero or the identity for
 * lengths that are tiny or not finite, and the rotation builders test for that. Public angles are
 * degrees and are turned into radians only around the trigonometric calls. The scalar and vector
 * forms of `SmoothDamp` share one template.
 */
#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr float TooShort = 1e-5f;

uint8_t ToByte(float channel) {
    // Rounds to the nearest step, so 0.5 gives 128. NaN becomes 0 in the clamp.
    return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255));
}

float PositiveDegrees(double radians) {
    constexpr double RoundingNoise = 1e-4;
    const double degrees = glm::degrees(radians);
    // -90 becomes 270, but noise such as -0.00001 becomes 0 instead of jumping to almost 360.
    return static_cast<float>(degrees < -RoundingNoise ? degrees + 360 : std::max(degrees, 0.0));
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product vanishes for parallel vectors, so a steep direction is crossed with
    // forward instead of up.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Forward, direction));
}

template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps a `smoothTime` of 0 from dividing by zero.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = from - to;
    const T pull = (velocity + offset * stiffness) * deltaTime;
    // The exact solution of the damped spring, so the result hardly depends on how time is cut
    // into steps. From 0 to 10 at rest, with `smoothTime` 1 and a step of 0.5: stiffness 2, decay
    // 0.368, offset -10, pull -10, next offset -7.36, hence 2.64.
    const T nextOffset = (offset + pull) * decay;
    // A change of sign means the target was passed; the step then ends on it with no velocity
    // left.
    const bool overshot = glm::dot(offset, nextOffset) < 0;
    velocity = overshot ? T(0) : (velocity - pull * stiffness) * decay;
    return overshot ? to : to + nextOffset;
}

}  // namespace

Color32 ToColor32(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Color32 color) {
    return Color::From(Vec4(color.r, color.g, color.b, color.a) / 255.0f);
}

bool Rect::Contains(Vec2 point) const {
    // Rectangles that share an edge never both contain a point on it.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    return glm::all(glm::lessThan(Min(), other.Max())) && glm::all(glm::lessThan(other.Min(), Max()));
}

bool Bounds::Contains(Vec3 point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Boxes that merely touch count as overlapping, unlike `Rect`.
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

void Bounds::Include(Vec3 point) {
    // A default box is the point at the origin and would keep it inside, so start from the first
    // point.
    Include(Bounds{point, Vec3(0)});
}

void Bounds::Include(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

float Bounds::SquaredDistanceTo(Vec3 point) const {
    // Per axis, how far the point lies beyond the faces; 0 within them.
    const Vec3 outside = glm::max(glm::abs(point - center) - extents, Vec3(0));
    return glm::dot(outside, outside);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 reach(0);
    // Absolute values add up the farthest reach of the corners: a cube of extents 1 turned by 45
    // degrees about y reaches 1.41 along x and z.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {MultiplyPoint(matrix, center), reach};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    if (!(length > 0)) return 0;
    // -30 with length 360 gives 330. Rounding can land on `length` itself, so the upper end is
    // included.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; the other way 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return to > from ? from + maxStep : from - maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when `maxStep` is negative, as the first test then fails and the
    // division would follow.
    if (distance <= maxStep || distance == 0) return to;
    return from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > TooShort && std::isfinite(length) ? v / length : Vec3(0);
}

Quat Normalized(Quat q) {
    const float length = glm::length(q);
    return length > TooShort && std::isfinite(length) ? q / length : Quat();
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine does
    // not.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // q and -q are the same rotation; the absolute value picks the turn of at most 180 degrees.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
           AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the turned forward axis, which is 0 when it points straight up or
    // down.
    const double level = std::hypot(m[2][0], m[2][2]);
    const float pitch = PositiveDegrees(std::atan2(-m[2][1], level));
    // Looking straight up or down, yaw and roll turn about the same axis; yaw takes it all.
    if (level < TooShort) return {pitch, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, PositiveDegrees(std::atan2(m[2][0], m[2][2])),
            PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(Normalized(up), z));
    // `up` is zero or parallel to `forward` and cannot fix the roll.
    if (x == Vec3(0)) return RotationBetween(Axis::Forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const Vec3 axis = glm::cross(a, b);
    if (glm::length(axis) > TooShort) return AngleAxis(AngleBetween(a, b), axis);
    // Opposite directions have no cross product, so a half turn about some perpendicular axis is
    // used. A zero vector gives the identity.
    return glm::dot(a, b) < 0 ? AngleAxis(180, glm::cross(a, AnyPerpendicular(a))) : Quat();
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // `Slerp` clamps the fraction, so a large step stops at `to` and a negative one stays at
    // `from`.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the columns applies the scale before the rotation, which must have length 1.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace engine
