/*
 * Holds three camera effects: a repeated blur, a colour adjustment and a water wave. Each takes
 * its shader from AssetBundleManager in a start-up hook, and its RenderImage obtains a material
 * from that shader, writes the current field values into it and draws source to destination. When
 * no material can be had, the source is copied unchanged, so the picture still reaches the
 * destination.
 */
#include "client/render/CameraImageEffects.h"

#include "client/render/Ripple.h"
#include "client/resources/bundles/AssetBundleManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

namespace {

/// Far more than can be seen, and few enough for a frame to end.
constexpr int MaxBlurIterations = 64;

}  // namespace

void CenterBlurEffect::Describe(TypeBuilder<CenterBlurEffect>& type) {
    // The blur size and radius are each registered twice, with and without the underscore. Both
    // names reach the same member, but only the underscored one is marked Stored, so the value is
    // not stored twice.
    type.Base<PostEffectBase>()
        .Field("shaderMaterial", &CenterBlurEffect::shaderMaterial, Scripted)
        .Field("_BlurSize", &CenterBlurEffect::_BlurSize, Stored | Scripted)
        .Field("_BlurRadial", &CenterBlurEffect::_BlurRadial, Stored | Scripted)
        .Field("BlurSize", &CenterBlurEffect::_BlurSize, Scripted)
        .Field("BlurRadial", &CenterBlurEffect::_BlurRadial, Scripted)
        .Field("BlurIterations", &CenterBlurEffect::BlurIterations, Stored | Scripted);
}

void CenterBlurEffect::OnCreate() {
    // The shader is read once, here, so AssetBundleManager must already hold it when the component
    // is created.
    shader = AssetBundleManager::BlurCenterShader;
}

void CenterBlurEffect::RenderImage(CommandBuffer& commands, RenderTexture& source,
                                   RenderTexture& destination) {
    shaderMaterial = CheckShaderAndCreateMaterial(shader, shaderMaterial);
    // Returning without any blit would leave the destination unwritten.
    if (!shaderMaterial) return commands.Blit(source, destination);

    BorrowedTexture blurred = BorrowReduced(source, TextureFormat::Rgba8);
    commands.Blit(source, blurred.Get(), shaderMaterial, 0);
    // Zero or negative iterations skip the loop, and large values are capped. With the draws
    // before and after it, 3 iterations make 5 draws and 100 make 66.
    for (int iteration = 0; iteration < std::min(BlurIterations, MaxBlurIterations); ++iteration) {
        shaderMaterial->SetFloat("_BlurSize", _BlurSize);
        shaderMaterial->SetFloat("_BlurRadial", _BlurRadial);
        // The next texture is borrowed while the previous one is still held, so a draw never reads
        // and writes the same one. The move then makes it the input of the following round.
        BorrowedTexture next = BorrowReduced(source, source.Format());
        commands.Blit(blurred.Get(), next.Get(), shaderMaterial, 0);
        blurred = std::move(next);
    }
    // This last step also goes through the material, so the picture is processed even when the
    // loop does not run.
    commands.Blit(blurred.Get(), destination, shaderMaterial, 0);
}

void ColorAdjustEffect::Describe(TypeBuilder<ColorAdjustEffect>& type) {
    type.Base<PostEffectBase>()
        .Field("shaderMaterial", &ColorAdjustEffect::shaderMaterial, Scripted)
        .Field("brightness", &ColorAdjustEffect::brightness, Stored | Scripted)
        .Field("contrast", &ColorAdjustEffect::contrast, Stored | Scripted)
        .Field("saturation", &ColorAdjustEffect::saturation, Stored | Scripted)
        .Field("color", &ColorAdjustEffect::color, Stored | Scripted);
}

void ColorAdjustEffect::OnCreate() {
    shader = AssetBundleManager::ColorAdjustEffectShader;
    if (!shader) Log::Info("not load ColorAdjustEffect.shader");
}

void ColorAdjustEffect::RenderImage(CommandBuffer& commands, RenderTexture& source,
                                    RenderTexture& destination) {
    shaderMaterial = CheckShaderAndCreateMaterial(shader, shaderMaterial);
    if (!shaderMaterial) return commands.Blit(source, destination);

    // Written on every frame, so a value changed by a script shows in the next picture without any
    // notification.
    shaderMaterial->SetFloat("_Brightness", brightness);
    shaderMaterial->SetFloat("_Saturation", saturation);
    shaderMaterial->SetFloat("_Contrast", contrast);
    shaderMaterial->SetColor("_Color", color);
    DrawReducedAndBack(commands, source, destination, *shaderMaterial);
}

void WaterWaveEffect::Describe(TypeBuilder<WaterWaveEffect>& type) {
    type.Base<PostEffectBase>()
        .Field("_material", &WaterWaveEffect::_material, Scripted | ReadOnly)
        .Field("distanceFactor", &WaterWaveEffect::distanceFactor, Stored | Scripted)
        .Field("timeFactor", &WaterWaveEffect::timeFactor, Stored | Scripted)
        .Field("totalFactor", &WaterWaveEffect::totalFactor, Stored | Scripted)
        .Field("waveWidth", &WaterWaveEffect::waveWidth, Stored | Scripted)
        .Field("waveSpeed", &WaterWaveEffect::waveSpeed, Stored | Scripted)
        .Field("waveStartTime", &WaterWaveEffect::waveStartTime, Scripted)
        .Field("startPos", &WaterWaveEffect::startPos, Stored | Scripted)
        .Method("PlayWaterEffect", &WaterWaveEffect::PlayWaterEffect);
}

void WaterWaveEffect::OnStart() {
    shader = AssetBundleManager::WaterWaveShader;
}

void WaterWaveEffect::PlayWaterEffect(float x, float y) {
    Log::Info("PlayWaterEffect");
    // Only the first two components carry the position. Calling this again during a wave moves its
    // origin and restarts its time, since there is one start time and one position per component.
    startPos = {x, y, 0, 0};
    waveStartTime = static_cast<float>(Time::Now());
}

void WaterWaveEffect::RenderImage(CommandBuffer& commands, RenderTexture& source,
                                  RenderTexture& destination) {
    // The material is made once and then kept. The shader is tested first because it stays empty
    // until OnStart has run, and an unsupported one leads to the plain copy below.
    if (!_material && shader && shader->IsSupported()) _material = CheckShaderAndCreateMaterial(shader, {});
    if (!_material || !_material->shader) return commands.Blit(source, destination);

    // The values are passed by position, so their order must stay in step with Ripple. They are
    // collected anew each frame, which lets PlayWaterEffect and changed fields take effect on the
    // next draw.
    const Ripple ripple{distanceFactor, timeFactor,    totalFactor, waveWidth,
                        waveSpeed,      waveStartTime, startPos};
    ripple.WriteTo(*_material);
    DrawReducedAndBack(commands, source, destination, *_material);
}

}  // namespace lumora
