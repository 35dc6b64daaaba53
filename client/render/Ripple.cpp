/*
 * Hands a ripple's values to a material, working out how far the wave has travelled.
 */
#include "client/render/Ripple.h"

#include "engine/scene/Time.h"

namespace lumora {

void Ripple::WriteTo(engine::Material& material) const {
    material.SetFloat("_distanceFactor", distanceFactor);
    material.SetFloat("_timeFactor", timeFactor);
    material.SetFloat("_totalFactor", totalFactor);
    material.SetFloat("_waveWidth", waveWidth);
    // Subtracted as double before narrowing, which keeps late game times precise.
    material.SetFloat("_curWaveDis", static_cast<float>(engine::Time::Now() - beganAt) * waveSpeed);
    material.SetVector("_startPos", startPos);
}

}  // namespace lumora
