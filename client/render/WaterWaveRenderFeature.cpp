/*
 * Draws the blended WaterWave over the screen. AddPasses enqueues the pass while the effect shows,
 * and Run gathers the volume's values into a Ripple, writes them to the material and draws the
 * picture through it.
 */
#include "client/render/WaterWaveRenderFeature.h"

#include "client/render/Ripple.h"
#include "client/render/ScreenOverrides.h"
#include "client/render/StepSettings.h"

namespace lumora {

using namespace engine;

void WaterWavePass::Run(CameraFrame& frame) {
    if (!HasMaterial(waterWaveMaterial)) return;
    const WaterWave& wave = VolumeStack::Get<WaterWave>();
    // The beginning is optional in the volume. While a component plays a ripple it holds the start
    // time; otherwise waveStartTime stands in for it.
    const Ripple ripple{.distanceFactor = wave.distanceFactor.Get(),
                        .timeFactor = wave.timeFactor.Get(),
                        .totalFactor = wave.totalFactor.Get(),
                        .waveWidth = wave.waveWidth.Get(),
                        .waveSpeed = wave.waveSpeed.Get(),
                        .beganAt = wave.beganAt.Get().value_or(wave.waveStartTime.Get()),
                        .startPos = wave.startPos.Get()};
    ripple.WriteTo(*waterWaveMaterial);

    CommandBuffer commands("Render WaterWave Effects");
    // The distorted picture is drawn at reduced size and then stretched back over the frame, so a
    // higher downSample costs sharpness as well as saving work.
    const auto rippled = commands.AcquireTemporary(FirstTemporary, Reduced(frame, wave.downSample.Get()));
    commands.Blit(frame.color, rippled, waterWaveMaterial);
    commands.Blit(rippled, frame.color);
}

void WaterWaveRenderFeature::RenderSetting::Describe(TypeBuilder<RenderSetting>& type) {
    type.Field("renderPassEvent", &RenderSetting::renderPassEvent, Stored)
        .Field("material", &RenderSetting::material, Stored);
}

void WaterWaveRenderFeature::Describe(TypeBuilder<WaterWaveRenderFeature>& type) {
    DescribeSettings<&WaterWaveRenderFeature::settings>(type, "settings");
}

void WaterWaveRenderFeature::BuildPasses() {
    // Position and material are copied here, so a change to the settings reaches the pass only
    // when the passes are built again.
    waterWavePass.position = settings->renderPassEvent;
    waterWavePass.waterWaveMaterial = settings->material;
}

void WaterWaveRenderFeature::AddPasses(CameraFrame& frame) {
    if (ShowsEffect<WaterWave>(frame)) frame.Enqueue(waterWavePass);
}

}  // namespace lumora
