#pragma once

#include "engine/graphics/Material.h"

namespace lumora {

/// What a ripple shader is told, by the volume effect and by the camera's image effect alike.
struct Ripple {
    float distanceFactor = 0;
    float timeFactor = 0;
    float totalFactor = 0;
    float waveWidth = 0;
    float waveSpeed = 0;
    double beganAt = 0;  ///< Game time.
    engine::Vec4 startPos;

    void WriteTo(engine::Material& material) const;
};

}  // namespace lumora
