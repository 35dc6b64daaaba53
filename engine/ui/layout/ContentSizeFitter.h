#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

enum class FitMode { Free, MinSize, PreferredSize };

/// Gives its rectangle the size that the object's text, image or layout group asks for.
class ContentSizeFitter : public LayoutDriver {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value) { ChangeLayout(horizontalFit, value); }
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value) { ChangeLayout(verticalFit, value); }

    void ArrangeSelf(int axis) override;

private:
    FitMode horizontalFit = FitMode::Free;
    FitMode verticalFit = FitMode::Free;
};

}  // namespace engine
