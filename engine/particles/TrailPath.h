#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The way that something has taken lately.
class TrailPath {
public:
    TrailPath();

    /// Moves the head to `position`, leaving a point behind whenever it is `spacing` away from the last one.
    void Extend(Vec3 position, float spacing);
    /// Lets time pass. The tail draws in smoothly to where the head was `lifetime` ago.
    void Age(float deltaTime, float lifetime);
    void Clear();

    /// From the head to the tail.
    std::span<const Vec3> Points() const { return points; }

private:
    std::vector<Vec3> points;
    std::vector<float> ages;
};

}  // namespace engine
