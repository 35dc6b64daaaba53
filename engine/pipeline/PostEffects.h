#pragma once

#include "engine/pipeline/VolumeOverride.h"

/// The overrides that the pipeline's own post-processing reads.
namespace engine {

/// A higher quality spreads the glow further and more smoothly, in more passes.
enum class BloomQuality { Low, Middle, High };

/// Lets what is bright glow.
class Bloom : public VolumeOverride {
public:
    static void Describe(TypeBuilder<Bloom>& type);

    Parameter<float> threshold{*this, "threshold", 0.9f, 0, 100};
    Parameter<float> intensity{*this, "intensity", 0, 0, 100};
    Parameter<Color> tint{*this, "tint", Color::White()};
    Parameter<BloomQuality> quality{*this, "quality", BloomQuality::High};

    bool HasEffect() const override { return intensity.Get() > 0; }
};

enum class TonemappingMode { None, Neutral, Filmic };

/// Folds bright colours into the screen's range instead of cutting them off.
class Tonemapping : public VolumeOverride {
public:
    static void Describe(TypeBuilder<Tonemapping>& type);

    Parameter<TonemappingMode> mode{*this, "mode", TonemappingMode::None};

    bool HasEffect() const override { return mode.Get() != TonemappingMode::None; }
};

class ColorAdjustments : public VolumeOverride {
public:
    static void Describe(TypeBuilder<ColorAdjustments>& type);

    Parameter<float> exposure{*this, "exposure", 0, -10, 10};        ///< Each step doubles the brightness.
    Parameter<float> contrast{*this, "contrast", 0, -100, 100};      ///< Per cent more.
    Parameter<float> saturation{*this, "saturation", 0, -100, 100};  ///< Per cent more.
    Parameter<Color> colorFilter{*this, "colorFilter", Color::White()};

    bool HasEffect() const override;
};

enum class DepthOfFieldMode {
    Off,
    Gaussian,  ///< Blurs what is far.
    Bokeh,     ///< Blurs as a lens does, before and behind the focus, in the shape of its aperture.
};

class DepthOfField : public VolumeOverride {
public:
    static void Describe(TypeBuilder<DepthOfField>& type);

    Parameter<DepthOfFieldMode> mode{*this, "mode", DepthOfFieldMode::Off};

    /// The distances at which the blur begins and is full.
    Parameter<float> gaussianStart{*this, "gaussianStart", 10, 0, Infinity};
    Parameter<float> gaussianEnd{*this, "gaussianEnd", 30, 0, Infinity};
    Parameter<float> gaussianMaxRadius{*this, "gaussianMaxRadius", 1, 0, 3};  ///< Per cent of the height.
    Parameter<bool> highQualitySampling{*this, "highQualitySampling", false};

    Parameter<float> focusDistance{*this, "focusDistance", 10, 0.1f, Infinity};
    Parameter<float> aperture{*this, "aperture", 5.6f, 1, 32};       ///< The f-number.
    Parameter<float> focalLength{*this, "focalLength", 50, 1, 300};  ///< Millimetres.
    Parameter<int> bladeCount{*this, "bladeCount", 5, 3, 9};
    Parameter<float> bladeCurvature{*this, "bladeCurvature", 1, 0, 1};  ///< 1 makes the aperture round.
    Parameter<float> bladeRotation{*this, "bladeRotation", 0, -180, 180};

    bool HasEffect() const override { return mode.Get() != DepthOfFieldMode::Off; }
};

}  // namespace engine
