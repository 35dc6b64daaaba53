#pragma once

#include <string>
#include <vector>

#include "engine/reflect/ScriptFunction.h"
#include "engine/ui/controls/Toggle.h"

namespace lumora {

class TabGroup;

/// A toggle that shows an object while it is on. At its start it announces its state to its listeners.
class ToggleExt : public engine::Toggle {
public:
    static void Describe(engine::TypeBuilder<ToggleExt>& type);

    engine::Ref<engine::SceneObject> targetGo;

protected:
    void OnStart() override;
};

/// The panel of a tab.
class Page : public engine::UiComponent {
public:
    static void Describe(engine::TypeBuilder<Page>& type);

    bool IsOn() const { return isOn; }
    /// Shows or hides the object.
    void SetIsOn(bool value);

private:
    bool isOn = false;
};

/// A toggle that reports clicks and, from its start and while it is enabled, switches a page with it.
class Tab : public ToggleExt {
public:
    /// Gets the tab and the pointer event.
    using PointerTabFunc = engine::ScriptFunction;

    static void Describe(engine::TypeBuilder<Tab>& type);

    engine::Ref<Page> m_Page;
    std::string m_Tag;
    engine::Ref<TabGroup> tabGroup;  ///< Taken from the toggle's group when it is enabled.
    engine::Signal<engine::Ref<Tab>, const engine::PointerEvent&> onTabClick;

    void AddTabClickEvent(const PointerTabFunc& handler);
    void RemoveTabClickEvent(const PointerTabFunc& handler);

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void LeadPage();
    void OnValueChanged(bool value) const;

    engine::Subscription pageFollows;
    bool hasStarted = false;
};

}  // namespace lumora
