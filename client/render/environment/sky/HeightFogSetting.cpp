/*
 * Writes one fixed set of fog values when it is enabled, through the same two functions that the
 * day cycle uses. Nothing is written per frame or put back on disabling. Changed fields therefore
 * show at the next enabling, and whoever writes the fog later replaces these values.
 */
#include "client/render/environment/sky/HeightFogSetting.h"

#include "client/render/environment/sky/HeightFog.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void HeightFogSetting::Describe(TypeBuilder<HeightFogSetting>& type) {
    type.Field("fogColor", &HeightFogSetting::fogColor, Stored | Scripted)
        .Field("fogStartDistance", &HeightFogSetting::fogStartDistance, Stored | Scripted)
        .Field("fogEndDistance", &HeightFogSetting::fogEndDistance, Stored | Scripted)
        .Field("fogHeightStart", &HeightFogSetting::fogHeightStart, Stored | Scripted)
        .Field("fogHeightEnd", &HeightFogSetting::fogHeightEnd, Stored | Scripted)
        .Field("fogHeightScale", &HeightFogSetting::fogHeightScale, Stored | Scripted)
        .Field("directionalIntensity", &HeightFogSetting::directionalIntensity, Stored | Scripted)
        .Field("directionalColor", &HeightFogSetting::directionalColor, Stored | Scripted)
        .Field("directionalScale", &HeightFogSetting::directionalScale, Stored | Scripted)
        .Field("directionalPower", &HeightFogSetting::directionalPower, Stored | Scripted);
}

void HeightFogSetting::OnEnable() {
    PublishDistanceFog(fogStartDistance, fogEndDistance, fogColor, directionalColor);
    // The values fill the struct by position. All six are floats, so a swapped pair would compile
    // without complaint; keep them in the order of the declaration.
    HeightFog{fogHeightStart,       fogHeightEnd,     fogHeightScale,
              directionalIntensity, directionalScale, directionalPower}
        .Publish();
}

}  // namespace lumora
