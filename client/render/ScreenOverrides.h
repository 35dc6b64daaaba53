#pragma once

#include <optional>

#include "engine/pipeline/CameraFrame.h"
#include "engine/pipeline/Volume.h"

/// The client's own volume overrides. Each is drawn by the render step of the same subject.
namespace lumora {

class WaterWave : public engine::VolumeOverride {
public:
    static void Describe(engine::TypeBuilder<WaterWave>& type);

    engine::Parameter<float> distanceFactor{*this, "distanceFactor", 100, 0, 100};
    engine::Parameter<float> timeFactor{*this, "timeFactor", -25, -50, 100};
    engine::Parameter<float> totalFactor{*this, "totalFactor", 0.5f, 0, 10};
    engine::Parameter<float> waveWidth{*this, "waveWidth", 0.6f, 0, 10};
    engine::Parameter<float> waveSpeed{*this, "waveSpeed", 0, 0, 1.2f};
    /// Above 0 while a ripple shows: the game time of its start or, with `beganAt`, the seconds that it has
    /// left.
    engine::Parameter<float> waveStartTime{*this, "waveStartTime", 0, 0, 1000};
    engine::Parameter<engine::Vec4> startPos{*this, "startPos", {0.5f, 0.5f, 0, 0}};
    engine::Parameter<int> downSample{*this, "downSample", 1, 1, 2};
    engine::Parameter<float> DownSampleNum{*this, "DownSampleNum", 2, 0, 10};  ///< Only the scripts read it.
    /// The game time at which a `WaterWaveEffectComponent` began the ripple.
    engine::Parameter<std::optional<double>> beganAt{*this, "beganAt", std::nullopt};

    bool HasEffect() const override { return waveStartTime.Get() > 0; }
};

class ZoomBlur : public engine::VolumeOverride {
public:
    static void Describe(engine::TypeBuilder<ZoomBlur>& type);

    engine::Parameter<float> focusPower{*this, "focusPower", 0, -100, 100};
    engine::Parameter<int> focusDetail{*this, "focusDetail", 5, 1, 20};
    engine::Parameter<int> downSample{*this, "downSample", 2, 1, 2};  ///< The step goes by its own.
    engine::Parameter<engine::Vec2> focusScreenPosition{*this, "focusScreenPosition", {0, 0}};
    engine::Parameter<int> referenceResolutionX{*this, "referenceResolutionX", 1334};  ///< For the scripts.

    bool HasEffect() const override { return focusPower.Get() != 0; }
};

class VolumetricLight : public engine::VolumeOverride {
public:
    static void Describe(engine::TypeBuilder<VolumetricLight>& type);

    engine::Parameter<float> resolutionScale{*this, "resolutionScale", 0.1f, 0.1f, 0.5f};
    engine::Parameter<float> intensity{*this, "intensity", 0, 0, 10};
    engine::Parameter<float> blurWidth{*this, "blurWidth", 0, 0, 1};
    engine::Parameter<float> fadeRange{*this, "fadeRange", 0.85f, 0, 20};
    engine::Parameter<int> numSamples{*this, "numSamples", 10, 5, 30};
    engine::Parameter<engine::Color> sunColor{*this, "sunColor", engine::Color::White()};
    engine::Parameter<engine::Vec3> sunOffset{*this, "sunOffset", {0, 0, 0}};
    engine::Parameter<int> skipFrameNum{*this, "skipFrameNum", 2, 0, 60};  ///< Frames between redraws.

    bool HasEffect() const override { return intensity.Get() > 0; }
    bool IsUseLegacy() const { return skipFrameNum.Get() == 0; }
};

/// Whether the camera has post-processing and its blend of an override changes the picture.
template <class Override>
bool ShowsEffect(const engine::CameraFrame& frame) {
    return frame.camera.postProcessing && engine::VolumeStack::Get<Override>().HasEffect();
}

}  // namespace lumora
