/*
 * Flips a switch on clicks and lets a group keep at most one of its switches on. A toggle
 * registers with its group when it is enabled and leaves when it is disabled. Going on, it
 * notifies the group, which switches the others off through their own `SetIsOn`, so that they
 * announce it too. Before going off, it asks the group whether it must stay on.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Control>()
        .Field("checkGraphic", &Toggle::checkGraphic, Stored | Scripted)
        .Property("group", &Toggle::Group, &Toggle::SetGroup, Stored | Scripted)
        .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn, Stored | Scripted)
        .Event("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOnSilently", &Toggle::SetIsOnSilently);
}

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    if (group) group->Unregister(*this);
    group = value;
    // An inactive toggle only remembers the group here and joins it in `OnEnable`.
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (CanInteract()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    JoinGroup();
    ShowState();
}

void Toggle::OnDisable() {
    Control::OnDisable();
    if (group) group->Unregister(*this);
}

void Toggle::Set(bool value, bool announce) {
    const bool isGoverned = IsActiveAndEnabled() && group && group->IsActiveAndEnabled();
    if (value == isOn || (isGoverned && !value && group->MustStayOn(*this))) return;
    // Must come before `NotifyOn`: the others ask `MustStayOn` as they are switched off, and
    // unless this toggle already counts as on, the last one would refuse.
    isOn = value;
    if (isGoverned && isOn) group->NotifyOn(*this);
    ShowState();
    if (announce) Announce(onValueChanged, isOn);
}

void Toggle::JoinGroup() {
    if (!group) return;
    group->Register(*this);
    // A toggle that was switched on while inactive takes over from the member that was on.
    if (isOn && group->IsActiveAndEnabled()) group->NotifyOn(*this);
}

void Toggle::ShowState() {
    if (checkGraphic) checkGraphic->SetTint(Color::White().WithAlpha(isOn ? 1 : 0));
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Base<UiComponent>()
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff, Stored | Scripted)
        .Property("chosen", &ToggleGroup::Chosen)
        .Method("SwitchAllOff", &ToggleGroup::SwitchAllOff);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::ranges::count(toggles, Ref(&toggle)) == 0) toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles, Ref(&toggle));
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    // Walks a copy, because listeners may enable, disable or regroup toggles and so change the
    // list.
    for (const Ref<Toggle>& other : std::vector(toggles)) {
        if (other && other.Get() != &toggle) other->SetIsOn(false);
    }
}

void ToggleGroup::SwitchAllOff() {
    // Lifted for the loop, as the last toggle that is on would otherwise refuse to go off.
    const bool wasAllowed = std::exchange(allowSwitchOff, true);
    for (const Ref<Toggle>& toggle : std::vector(toggles)) {
        if (toggle) toggle->SetIsOn(false);
    }
    allowSwitchOff = wasAllowed;
}

Ref<Toggle> ToggleGroup::Chosen() const {
    const auto found =
        std::ranges::find_if(toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found != toggles.end() ? *found : nullptr;
}

// If A alone is on, A must stay on; if A and B are both on, either may go off.
bool ToggleGroup::MustStayOn(const Toggle& toggle) const {
    const auto isAnotherOn = [&](const Ref<Toggle>& other) {
        return other && other.Get() != &toggle && other->IsOn();
    };
    return !allowSwitchOff && std::ranges::none_of(toggles, isAnotherOn);
}

}  // namespace engine
