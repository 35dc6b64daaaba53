/*
 * Keeps a number within two limits and shows it by the anchors of a handle and a fill, or by the
 * amount of a filled image. Presses and drags are turned into a share of the track and then into a
 * value. Changes to the value go through `Set`, which rounds, clamps, redraws and announces. It
 * leaves the parts alone while the slider is inactive, so `OnEnable` draws them.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Control>()
        .Field("fill", &Slider::fill, Stored | Scripted)
        .Field("handle", &Slider::handle, Stored | Scripted)
        .Field("direction", &Slider::direction, Stored | Scripted)
        .Field("wholeNumbers", &Slider::wholeNumbers, Stored | Scripted)
        .Property("minValue", &Slider::MinValue, &Slider::SetMinValue, Stored | Scripted)
        .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue, Stored | Scripted)
        .Property("value", &Slider::GetValue, &Slider::SetValue, Stored | Scripted)
        .Property("normalizedValue", &Slider::NormalizedValue)
        .Event("onValueChanged", &Slider::onValueChanged)
        .Method("SetValueSilently", &Slider::SetValueSilently);
}

void Slider::SetMinValue(float limit) {
    minValue = limit;
    // Clamps the current value again: with limits 0 and 10 and a value of 1, a new minimum of 2
    // makes the value 2 and announces it.
    SetValue(value);
}

void Slider::SetMaxValue(float limit) {
    maxValue = limit;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!CanInteract()) return;
    // The track is the parent of the handle or fill, because their anchors are shares of that
    // rectangle.
    const Ref<RectTransform> part = handle ? handle : fill;
    const auto* parent = part ? dynamic_cast<const RectTransform*>(part->Parent()) : nullptr;
    const RectTransform& track = parent ? *parent : GetRectTransform();
    const std::optional<Vec2> point = track.ScreenToLocal(event.position, event.pressCamera);
    if (!point) return;
    const int axis = TravelAxis();
    const float share =
        InverseLerp(track.LocalRect().Min()[axis], track.LocalRect().Max()[axis], (*point)[axis]);
    // With limits 0 and 10, a point a quarter of the way from the left gives 2.5 from left to
    // right, but 7.5 from right to left.
    SetValue(Lerp(minValue, maxValue, IsReversed() ? 1 - share : share));
}

void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

int Slider::TravelAxis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::Set(float newValue, bool announce) {
    const bool changed =
        Assign(value, Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue));
    // Redraws even if the value is the same, since a new limit alone changes its share.
    if (IsActiveAndEnabled()) ShowValue();
    if (changed && announce) Announce(onValueChanged, value);
}

void Slider::ShowValue() {
    const float share = Clamp01(NormalizedValue());
    if (handle) Span(*handle, share, share);
    if (!fill) return;
    auto* image = fill->Owner().FindComponent<Image>();
    if (image && image->Style().type == ImageType::Filled) {
        image->SetFillAmount(share);
    } else {
        Span(*fill, 0, share);
    }
}

void Slider::Span(RectTransform& part, float from, float to) const {
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    // Reversing also swaps the ends, so that min stays below max: 0 to 0.3 becomes 0.7 to 1. The
    // anchors on the other axis are kept.
    min[TravelAxis()] = IsReversed() ? 1 - to : from;
    max[TravelAxis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

}  // namespace engine
