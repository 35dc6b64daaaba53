#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct ColorKey {
    float time = 0;
    Color color{1, 1, 1, 1};  ///< Its alpha is not used.
};

struct AlphaKey {
    float time = 0;
    float alpha = 1;
};

/// A colour over time, blended linearly between keys and held beyond them. Without keys it is opaque white.
struct ColorGradient {
    std::vector<ColorKey> colorKeys;  ///< Both lists are in the order of their times.
    std::vector<AlphaKey> alphaKeys;

    Color Evaluate(float time) const;
};

}  // namespace engine
