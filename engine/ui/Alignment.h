#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Where text sits in its label, and children in their layout group.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of the spare room that lies to the left (x) and above (y): 0, 0.5 or 1.
inline Vec2 LeadingShare(Alignment alignment) {
    const int index = Clamp(static_cast<int>(alignment), 0, static_cast<int>(Alignment::LowerRight));
    return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace engine
