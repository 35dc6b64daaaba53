#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

class ToggleGroup;

/// A switch that a click flips.
class Toggle : public Control, public ClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    Ref<Graphic> checkGraphic;  ///< Invisible while the toggle is off.
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// In a group that needs one toggle on, the last one that is on stays on.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnSilently(bool value) { Set(value, false); }

    /// It counts as a member while it is active and enabled.
    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool announce);
    void JoinGroup();
    void ShowState();

    bool isOn = false;
    Ref<ToggleGroup> group;
};

/// Lets at most one of its toggles be on, while it is active and enabled.
class ToggleGroup : public UiComponent {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    bool allowSwitchOff = false;  ///< Whether none may be on.

    /// Toggles do this by themselves as they are enabled and disabled.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

    /// Switches all the others off.
    void NotifyOn(Toggle& toggle);
    /// Whatever `allowSwitchOff` says.
    void SwitchAllOff();
    /// The member that is on, or none.
    Ref<Toggle> Chosen() const;

private:
    friend class Toggle;

    bool MustStayOn(const Toggle& toggle) const;

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine
