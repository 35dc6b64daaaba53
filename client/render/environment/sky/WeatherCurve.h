/*
 * Groups the curves and gradients that describe a weather's fog and light, each with a default
 * that is the same at 0 and at 1. The defaults come from the two private helpers.
 */
#pragma once

#include "engine/base/ColorGradient.h"
#include "engine/base/Curve.h"
#include "engine/reflect/Object.h"

namespace lumora {

/// The fog and light of one kind of weather, over a time from 0 to 1.
struct WeatherCurve {
    static void Describe(engine::TypeBuilder<WeatherCurve>& type);

    // Equal arguments make a flat curve, here 10 at all three keys.
    engine::Curve FogStart = Arch(10, 10);
    engine::Curve FogEnd = Arch(150, 150);
    engine::Curve HeightStart = Arch(0, 0);
    // The only default curve that bends: 50 at the ends and 80 in the middle.
    engine::Curve HeightEnd = Arch(50, 80);
    engine::Curve HeightfogScale = Arch(1, 1);
    engine::Curve DirectionalIntensity = Arch(1, 1);
    engine::Curve DirectionalScale = Arch(1, 1);
    engine::Curve DirectionalPower = Arch(1, 1);
    engine::ColorGradient FogColor = DuskToDay();
    engine::ColorGradient SunColor = DuskToDay();
    engine::ColorGradient DirectionalColor = DuskToDay();

private:
    static engine::Curve Arch(float ends, float middle);
    static engine::ColorGradient DuskToDay();
};

}  // namespace lumora
