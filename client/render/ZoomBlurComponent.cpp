/*
 * Drives the focus power of a volume's ZoomBlur override through a pulse that rises and falls, one
 * step per frame. StartZoom ends a running pulse before it begins another.
 */
#include "client/render/ZoomBlurComponent.h"

#include "client/render/ZoomPulse.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

void ZoomBlurComponent::Describe(TypeBuilder<ZoomBlurComponent>& type) {
    type.Field("time", &ZoomBlurComponent::time, Stored | Scripted)
        .Field("focusPower", &ZoomBlurComponent::focusPower, Stored | Scripted)
        .Field("volume", &ZoomBlurComponent::volume, Stored | Scripted)
        .Method("StartZoom", &ZoomBlurComponent::StartZoom);
}

void ZoomBlurComponent::OnEnable() {
    if (!volume) volume = Owner().GetComponent<Volume>();
}

void ZoomBlurComponent::StartZoom(float seconds, float peak) {
    if (!volume) throw Error("'{}' has no volume to play a zoom blur on", Owner().Name());
    routine.Stop();
    EndBlur();
    time = seconds;
    focusPower = peak;
    routine = StartRoutine(Pulse());
}

Routine ZoomBlurComponent::Pulse() {
    // With 1 second, a peak of 4 and frames of 0.125, the step is 4 / 8 * 2 = 1. The strengths run
    // 1, 2, 3, then 3, 2, 1, 0, -1, and EndBlur sets 0.
    ZoomPulse pulse(time, focusPower, Time::Delta());
    while (time > 0 && volume) {
        time -= Time::Delta();
        // Looked up anew each frame; without the override, time still runs down but the strength
        // stands still.
        thisBloom = volume->OwnProfile()->Find<ZoomBlur>();
        if (thisBloom) thisBloom->focusPower.Set(pulse.Next(time, focusPower));
        co_await NextFrame();
    }
    EndBlur();
}

void ZoomBlurComponent::EndBlur() {
    if (thisBloom) thisBloom->focusPower.Set(0);
}

}  // namespace lumora
