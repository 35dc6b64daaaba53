/*
 * Counts the frames that pass in each half second of real time and writes the rate to the label,
 * in a routine that runs while the component is enabled.
 */
#include "client/core/app/FpsCounter.h"

#include "engine/device/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/ui/TextLabel.h"

namespace lumora {

using namespace engine;

void FpsCounter::Describe(TypeBuilder<FpsCounter>& type) {
    type.Field("label", &FpsCounter::label, Stored).Field("showsMemory", &FpsCounter::showsMemory, Stored);
}

void FpsCounter::OnEnable() {
    // Ends a routine left from an earlier enabling, so that two never write to the label. Without
    // a label none starts until the next enabling.
    StopRoutines();
    if (label) StartRoutine(Measure());
}

Routine FpsCounter::Measure() {
    constexpr double Period = 0.5;
    while (IsEnabled()) {
        const double start = Time::RealNow();
        const int firstFrame = Time::FrameCount();
        co_await RealSeconds(Period);

        // Divides by the time that really passed, as the wait ends on a frame and so runs over: 31
        // frames in 0.516 seconds give "60 FPS".
        std::string text =
            fmt::format("{:.0f} FPS", (Time::FrameCount() - firstFrame) / (Time::RealNow() - start));
        if (showsMemory) text += fmt::format("  {} MB", SystemInfo::UsedHeapBytes() >> 20);
        label->SetText(text);
    }
}

}  // namespace lumora
