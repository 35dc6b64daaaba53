#pragma once

#include "engine/base/Math.h"

namespace lumora {

/// The global shader values of the fog that lies on low ground, and of its glow around the sun.
struct HeightFog {
    float heightStart;
    float heightEnd;
    float heightScale;
    float directionalIntensity;
    float directionalScale;
    float directionalPower;

    void Publish() const;
};

/// Sets the atmosphere's distance fog and the colour of that glow.
void PublishDistanceFog(float start, float end, engine::Color color, engine::Color directionalColor);

}  // namespace lumora
