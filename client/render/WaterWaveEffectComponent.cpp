/*
 * Plays a ripple by writing its shape into the WaterWave override of a volume's profile and
 * counting its time down in a routine. StartPlayWaterEffect ends a running ripple before it sets
 * up the next, so one countdown at a time writes to the override. The end of the countdown, a
 * restart and destruction all go through EndRipple.
 */
#include "client/render/WaterWaveEffectComponent.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

void WaterWaveEffectComponent::Describe(TypeBuilder<WaterWaveEffectComponent>& type) {
    type.Field("Volume", &WaterWaveEffectComponent::Volume, Stored | Scripted)
        .Field("waveStartTime", &WaterWaveEffectComponent::waveStartTime, Scripted)
        .Method("StartPlayWaterEffect", &WaterWaveEffectComponent::StartPlayWaterEffect);
}

void WaterWaveEffectComponent::OnEnable() {
    if (!Volume) Volume = Owner().GetComponent<engine::Volume>();
}

void WaterWaveEffectComponent::StartPlayWaterEffect(float x, float y, float time, float distanceFactor,
                                                    float timeFactor, float totalFactor, float waveWidth,
                                                    float waveSpeed, int downSample) {
    if (!Volume) throw Error("'{}' has no volume to play a ripple on", Owner().Name());
    // The old routine is stopped first, or it would go on counting down the new ripple's time as
    // well.
    routine.Stop();
    EndRipple();
    Log::Info("PlayWaterEffect");

    VolumeProfile& profile = *Volume->OwnProfile();
    // A missing override is added with all its values marked as overridden; one that is already
    // there keeps its own marks.
    if (!profile.Find<WaterWave>()) profile.FindOrAdd<WaterWave>()->SetAllOverridden(true);
    waterWave = profile.Find<WaterWave>();
    waterWave->startPos.Set({x, y, 0, 0});
    waterWave->distanceFactor.Set(distanceFactor);
    waterWave->timeFactor.Set(timeFactor);
    waterWave->totalFactor.Set(totalFactor);
    waterWave->waveWidth.Set(waveWidth);
    waterWave->waveSpeed.Set(waveSpeed);
    waterWave->downSample.Set(downSample);
    waterWave->beganAt.Override(Time::Now());
    waveStartTime = time;
    routine = StartRoutine(CountDown());
}

Routine WaterWaveEffectComponent::CountDown() {
    // With 1 second and frames of 0.25, the override receives 0.75, 0.5, 0.25 and 0, and the
    // ripple ends on the following frame. The loop also ends early if the override is gone.
    while (waveStartTime > 0 && waterWave) {
        waveStartTime -= Time::Delta();
        waterWave->waveStartTime.Set(waveStartTime);
        co_await NextFrame();
    }
    EndRipple();
}

void WaterWaveEffectComponent::EndRipple() {
    if (!waterWave) return;
    waterWave->waveStartTime.Set(0);
    waterWave->beganAt.Reset();
}

}  // namespace lumora
