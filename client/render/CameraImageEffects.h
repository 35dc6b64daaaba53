#pragma once

#include "client/render/PostEffectBase.h"

/// The image effects that the scripts put on cameras. Each takes its shader from a slot of
/// `AssetBundleManager`.
namespace lumora {

/// Blurs outwards from the centre.
class CenterBlurEffect : public PostEffectBase {
public:
    static void Describe(engine::TypeBuilder<CenterBlurEffect>& type);

    CenterBlurEffect() { DownSampleNum = 4; }

    engine::Ref<engine::Material> shaderMaterial;
    float _BlurSize = 0;
    float _BlurRadial = 0.13f;
    int BlurIterations = 1;

    void RenderImage(engine::CommandBuffer& commands, engine::RenderTexture& source,
                     engine::RenderTexture& destination) override;

protected:
    void OnCreate() override;
};

class ColorAdjustEffect : public PostEffectBase {
public:
    static void Describe(engine::TypeBuilder<ColorAdjustEffect>& type);

    engine::Ref<engine::Material> shaderMaterial;
    float brightness = 1;
    float contrast = 1;
    float saturation = 1;
    engine::Color color = engine::Color::White();

    void RenderImage(engine::CommandBuffer& commands, engine::RenderTexture& source,
                     engine::RenderTexture& destination) override;

protected:
    void OnCreate() override;
};

/// A ripple that spreads from a point of the screen. Its material is made once, and a missing shader is not
/// logged.
class WaterWaveEffect : public PostEffectBase {
public:
    static void Describe(engine::TypeBuilder<WaterWaveEffect>& type);

    engine::Ref<engine::Material> _material;
    float distanceFactor = 85;
    float timeFactor = -25;
    float totalFactor = 0.5f;
    float waveWidth = 0.6f;
    float waveSpeed = 1.2f;
    float waveStartTime = 0;  ///< Game time.
    engine::Vec4 startPos{0.5f, 0.5f, 0, 0};

    /// `x` and `y` run from 0 to 1 across the screen.
    void PlayWaterEffect(float x, float y);

    void RenderImage(engine::CommandBuffer& commands, engine::RenderTexture& source,
                     engine::RenderTexture& destination) override;

protected:
    void OnStart() override;
};

}  // namespace lumora
