#include "engine/base/Random.h"

#include <cmath>

namespace engine {
namespace {

constexpr float fullTurn = 2 * Pi;
constexpr std::uint32_t largestExactFloat = (1u << 24) - 1;

}  // namespace

Random& Random::Shared() {
    static Random shared;
    return shared;
}

Random::Random(std::uint32_t seed) : generator(seed) {}

void Random::Seed(std::uint32_t seed) {
    generator.seed(seed);
}

std::uint32_t Random::Next() {
    return static_cast<std::uint32_t>(generator());
}

float Random::Value() {
    return static_cast<float>(Next() & largestExactFloat) / static_cast<float>(largestExactFloat);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * count) >> 32));
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, fullTurn);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace engine
