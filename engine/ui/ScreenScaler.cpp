/*
 * Derives a canvas scale from the screen size and a reference size, limited to between 0.01 and
 * 100.
 */
#include "engine/ui/ScreenScaler.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

constexpr float SmallestScale = 0.01f;
constexpr float LargestScale = 100;

}  // namespace

void ScreenScaler::Describe(TypeBuilder<ScreenScaler>& type) {
    type.Base<UiComponent>()
        .Field("referenceSize", &ScreenScaler::referenceSize, Stored | Scripted)
        .Field("matchMode", &ScreenScaler::matchMode, Stored | Scripted)
        .Field("match", &ScreenScaler::match, Stored | Scripted);
}

float ScreenScaler::ScaleFor(Vec2 screenSize) const {
    // Reference sides below 1 count as 1, which rules out dividing by zero.
    const Vec2 ratio = screenSize / glm::max(referenceSize, 1.0f);
    // A geometric blend, so that twice the width and half the height come out at 1.
    float scale = std::pow(ratio.x, 1 - Clamp01(match)) * std::pow(ratio.y, Clamp01(match));
    // Ratios of 2 and 1 give 1 for `Expand` and 2 for `Shrink`; the blend with `match` at 0.5
    // gives about 1.41.
    if (matchMode == ScreenMatch::Expand) scale = std::min(ratio.x, ratio.y);
    if (matchMode == ScreenMatch::Shrink) scale = std::max(ratio.x, ratio.y);
    return Clamp(scale, SmallestScale, LargestScale);
}

}  // namespace engine
