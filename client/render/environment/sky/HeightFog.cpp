/*
 * Writes fog values to where the renderer picks them up. The height fog and the strength of the
 * glow become global shader values, while distance fog goes to the current atmosphere. The glow's
 * colour is written with the distance fog, so the whole effect takes both calls.
 */
#include "client/render/environment/sky/HeightFog.h"

#include "engine/graphics/ShaderGlobals.h"
#include "engine/pipeline/Atmosphere.h"

namespace lumora {

using namespace engine;

void HeightFog::Publish() const {
    PropertyBlock& globals = ShaderGlobals::Properties();
    globals.SetFloat("_FogHeightStart", heightStart);
    globals.SetFloat("_FogHeightEnd", heightEnd);
    globals.SetFloat("_FogHeightScale", heightScale);
    globals.SetFloat("_DirectionalIntensity", directionalIntensity);
    globals.SetFloat("_DirectionalScale", directionalScale);
    globals.SetFloat("_DirectionalPower", directionalPower);
}

void PublishDistanceFog(float start, float end, Color color, Color directionalColor) {
    Atmosphere& atmosphere = Atmosphere::Current();
    atmosphere.fogStart = start;
    atmosphere.fogEnd = end;
    atmosphere.fogColor = color;
    ShaderGlobals::Properties().SetColor("_DirectionalColor", directionalColor);
}

}  // namespace lumora
