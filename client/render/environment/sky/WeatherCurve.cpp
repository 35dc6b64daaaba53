/*
 * Registers the curves and gradients of a weather under the names that scenes and scripts use, and
 * builds their default shapes. The registered names are part of the stored data, so renaming one
 * cuts it off from the values saved under it.
 */
#include "client/render/environment/sky/WeatherCurve.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void WeatherCurve::Describe(TypeBuilder<WeatherCurve>& type) {
    type.Field("FogStart", &WeatherCurve::FogStart, Stored | Scripted)
        .Field("FogEnd", &WeatherCurve::FogEnd, Stored | Scripted)
        .Field("HeightStart", &WeatherCurve::HeightStart, Stored | Scripted)
        .Field("HeightEnd", &WeatherCurve::HeightEnd, Stored | Scripted)
        .Field("HeightfogScale", &WeatherCurve::HeightfogScale, Stored | Scripted)
        .Field("DirectionalIntensity", &WeatherCurve::DirectionalIntensity, Stored | Scripted)
        .Field("DirectionalScale", &WeatherCurve::DirectionalScale, Stored | Scripted)
        .Field("DirectionalPower", &WeatherCurve::DirectionalPower, Stored | Scripted)
        .Field("FogColor", &WeatherCurve::FogColor, Stored | Scripted)
        .Field("SunColor", &WeatherCurve::SunColor, Stored | Scripted)
        .Field("DirectionalColor", &WeatherCurve::DirectionalColor, Stored | Scripted);
}

// Keys at 0, 0.5 and 1, the outer two alike. Arch(50, 80) starts at 50, reaches 80 halfway and is
// back at 50 at the end.
Curve WeatherCurve::Arch(float ends, float middle) {
    return {.keys = {{0, ends}, {0.5f, middle}, {1, ends}}};
}

// The first and last colours match, so a day that wraps from 1 to 0 shows no jump. Alpha is 1 at
// both ends.
ColorGradient WeatherCurve::DuskToDay() {
    const Color dusk = ToColor({55, 66, 77});
    const Color day = ToColor({102, 138, 168});
    return {.colorKeys = {{0, dusk}, {0.5f, day}, {1, dusk}}, .alphaKeys = {{0, 1}, {1, 1}}};
}

}  // namespace lumora
