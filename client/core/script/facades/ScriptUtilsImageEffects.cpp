#include "client/core/script/facades/ScriptUtils.h"
#include "client/render/CameraImageEffects.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void ScriptUtils::DescribeImageEffects(Builder& type) {
    type.StaticMethod("ShowWaterWaveEffect", &ShowWaterWaveEffect)
        .StaticMethod("StartRadialBlurEffect", &StartRadialBlurEffect)
        .StaticMethod("StartColorAdjustEffect", &StartColorAdjustEffect)
        .StaticMethod("EndWaterWaveEffect", &EndWaterWaveEffect)
        .StaticMethod("EndRadialBlurEffect", &EndRadialBlurEffect)
        .StaticMethod("EndColorAdjustEffect", &EndColorAdjustEffect);
}

void ScriptUtils::ShowWaterWaveEffect(SceneObject& object, float x, float y, float totalFactor,
                                      float waveSpeed, float distanceFactor, float timeFactor,
                                      float waveWidth) {
    Ref<WaterWaveEffect> ripple = object.GetComponent<WaterWaveEffect>();
    if (!ripple) {
        ripple = object.AddComponent<WaterWaveEffect>();
        ripple->waveWidth = waveWidth;
        ripple->waveSpeed = waveSpeed;
        ripple->distanceFactor = distanceFactor;
        ripple->timeFactor = timeFactor;
        ripple->totalFactor = totalFactor;
    }
    ripple->PlayWaterEffect(x, y);
}

void ScriptUtils::StartRadialBlurEffect(SceneObject& object, float downSample, float blurSize, float radial) {
    CenterBlurEffect& blur = *object.GetOrAddComponent<CenterBlurEffect>();
    blur._BlurRadial = radial;
    blur.DownSampleNum = downSample;
    blur._BlurSize = blurSize;
}

void ScriptUtils::StartColorAdjustEffect(SceneObject& object, const Color& color, int brightness,
                                         float contrast, float saturation, float downSample) {
    ColorAdjustEffect& adjust = *object.GetOrAddComponent<ColorAdjustEffect>();
    adjust.saturation = saturation;
    adjust.color = color;
    adjust.brightness = static_cast<float>(brightness);
    adjust.contrast = contrast;
    adjust.DownSampleNum = downSample;
}

void ScriptUtils::EndWaterWaveEffect(const SceneObject& object) {
    DestroyIfAlive(object.GetComponent<WaterWaveEffect>());
}

void ScriptUtils::EndRadialBlurEffect(const SceneObject& object) {
    DestroyIfAlive(object.GetComponent<CenterBlurEffect>());
}

void ScriptUtils::EndColorAdjustEffect(const SceneObject& object) {
    DestroyIfAlive(object.GetComponent<ColorAdjustEffect>());
}

}  // namespace lumora
