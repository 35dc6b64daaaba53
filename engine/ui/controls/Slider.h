#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A number between two limits, shown by a fill and a handle and set by pressing or dragging. Without being
/// interactable it is a progress bar.
class Slider : public Control, public DragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    /// Their anchors follow the value within their parents; a fill that is a filled image gets it as its
    /// amount.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;
    Signal<float> onValueChanged;

    float GetValue() const { return value; }
    void SetValue(float newValue) { Set(newValue, true); }
    void SetValueSilently(float newValue) { Set(newValue, false); }
    float MinValue() const { return minValue; }
    void SetMinValue(float limit);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float limit);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool WaitsForDragThreshold() const override { return false; }

protected:
    void OnEnable() override;

private:
    int TravelAxis() const;
    bool IsReversed() const;
    void Set(float newValue, bool announce);
    void ShowValue();
    void Span(RectTransform& part, float from, float to) const;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
};

}  // namespace engine
