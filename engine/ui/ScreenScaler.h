#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// What a scaler does on a screen whose shape is not that of the reference.
enum class ScreenMatch {
    WidthOrHeight,  ///< Follows the width, the height or a blend, as `match` says.
    Expand,         ///< The canvas is never smaller than the reference.
    Shrink,         ///< It is never larger.
};

/// Scales the root canvas of its object, so that a screen laid out for one size fits all.
class ScreenScaler : public UiComponent {
public:
    static void Describe(TypeBuilder<ScreenScaler>& type);

    Vec2 referenceSize{1280, 720};
    ScreenMatch matchMode = ScreenMatch::WidthOrHeight;
    float match = 0;  ///< 0 follows the width and 1 the height.

    /// The pixels for each canvas unit on a screen of that size.
    float ScaleFor(Vec2 screenSize) const;
};

}  // namespace engine
