#pragma once

#include <cstdint>
#include <random>

#include "engine/base/Math.h"

namespace engine {

/// Uniform random numbers for games, not for secrets. A seed gives the same numbers on every platform.
class Random {
public:
    /// The generator of the main thread, which components and scripts share. It starts differently in every
    /// run.
    static Random& Shared();

    explicit Random(std::uint32_t seed = std::random_device()());

    void Seed(std::uint32_t seed);
    std::uint32_t Next();

    /// From 0 to 1, both included.
    float Value();

    /// From `min` to `max`, both included, in either order.
    float Range(float min, float max);

    /// From `min` up to but without `max`; `min` when there is no such number.
    int Range(int min, int max);

    Vec3 OnUnitSphere();

private:
    std::mt19937 generator;
};

}  // namespace engine
