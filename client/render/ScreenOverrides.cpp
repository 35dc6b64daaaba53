/*
 * Describes the volume overrides to the reflection system: each lists its parameters by member
 * pointer and then declares itself unfit for tiled drawing. The lists are written by hand, so a
 * parameter that is declared in a class but not named here stays out of its description.
 */
#include "client/render/ScreenOverrides.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

/// These effects read the whole picture, so none of them can be drawn tile by tile.
template <class T>
void DescribeAsUntiled(TypeBuilder<T>& type) {
    // The answer is the same for every instance, so the lambda ignores its argument.
    type.Method("IsTileCompatible", [](T&) { return false; });
}

}  // namespace

void WaterWave::Describe(TypeBuilder<WaterWave>& type) {
    // WaterWave::beganAt is not in this list; it is set from code.
    DescribeParameters<&WaterWave::distanceFactor, &WaterWave::timeFactor, &WaterWave::totalFactor,
                       &WaterWave::waveWidth, &WaterWave::waveSpeed, &WaterWave::waveStartTime,
                       &WaterWave::startPos, &WaterWave::downSample, &WaterWave::DownSampleNum>(type);
    DescribeAsUntiled(type);
}

void ZoomBlur::Describe(TypeBuilder<ZoomBlur>& type) {
    DescribeParameters<&ZoomBlur::focusPower, &ZoomBlur::focusDetail, &ZoomBlur::downSample,
                       &ZoomBlur::focusScreenPosition, &ZoomBlur::referenceResolutionX>(type);
    DescribeAsUntiled(type);
}

void VolumetricLight::Describe(TypeBuilder<VolumetricLight>& type) {
    DescribeParameters<&VolumetricLight::resolutionScale, &VolumetricLight::intensity,
                       &VolumetricLight::blurWidth, &VolumetricLight::fadeRange, &VolumetricLight::numSamples,
                       &VolumetricLight::sunColor, &VolumetricLight::sunOffset,
                       &VolumetricLight::skipFrameNum>(type);
    DescribeAsUntiled(type);
    // Tells scripts whether skipFrameNum is 0, that is, whether no frames are skipped.
    type.Method("IsUseLegacy", &VolumetricLight::IsUseLegacy);
}

}  // namespace lumora
