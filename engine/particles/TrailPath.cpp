/*
 * Keeps points and their ages in two parallel lists, newest first, so that the ages never fall
 * from head to tail and one search finds where the trail ends.
 */
#include "engine/particles/TrailPath.h"

namespace engine {
namespace {

constexpr size_t UsualLength = 64;
constexpr float LeastSpacing = 1e-4f;

}  // namespace

TrailPath::TrailPath() {
    points.reserve(UsualLength);
    ages.reserve(UsualLength);
}

void TrailPath::Extend(Vec3 position, float spacing) {
    const bool headStays =
        points.size() < 2 || glm::distance(points[0], points[1]) >= std::max(spacing, LeastSpacing);
    // Resting leaves the head's age alone, so the trail runs out.
    if (!points.empty() && points.front() == position) return;
    if (headStays) {
        points.insert(points.begin(), position);
        ages.insert(ages.begin(), 0);
    } else {
        points.front() = position;
        ages.front() = 0;
    }
}

void TrailPath::Age(float deltaTime, float lifetime) {
    for (float& age : ages) age += deltaTime;
    const auto living = static_cast<size_t>(
        std::ranges::find_if(ages, [&](float age) { return !(age < lifetime); }) - ages.begin());
    if (living == ages.size()) return;
    if (living == 0) return Clear();

    // Cuts the segment where its age reaches the lifetime: between ages 0.9 and 1.1, a lifetime of
    // 1 puts the tail halfway.
    points[living] =
        Lerp(points[living - 1], points[living], InverseLerp(ages[living - 1], ages[living], lifetime));
    ages[living] = lifetime;
    points.resize(living + 1);
    ages.resize(living + 1);
}

void TrailPath::Clear() {
    points.clear();
    ages.clear();
}

}  // namespace engine
