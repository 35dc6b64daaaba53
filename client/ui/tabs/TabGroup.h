#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/ui/tabs/Tab.h"

namespace lumora {

/// A toggle group of tabs that tells the scripts which is selected. An index counts from 0, and one out of
/// range does nothing.
class TabGroup : public engine::ToggleGroup {
public:
    using TabEvent = std::function<void(int)>;
    using TurnedOn = std::function<void(engine::Ref<Tab>)>;

    static void Describe(engine::TypeBuilder<TabGroup>& type);

    engine::Ref<Tab> m_CurTab;  ///< The last that was clicked or given to `TurnTabOn`.
    /// Only clicks on those that it has when it is created are reported to `tabChange`.
    std::vector<engine::Ref<Tab>> m_Tabs;
    int defaultIndex = 0;  ///< Only the scripts read it.

    void RegisterTab(Tab& tab, bool registerToggle);
    void UnregisterTab(Tab& tab, bool unregisterToggle);
    /// Adds a tab that is switched off.
    void addTabBtn(Tab& tab);

    void AddSingleTabClickEvent(engine::Ref<Tab> tab, const Tab::PointerTabFunc& handler);
    void RemoveSingleTabClickEvent(engine::Ref<Tab> tab, const Tab::PointerTabFunc& handler);
    void AddTabsClickEvent(const Tab::PointerTabFunc& handler);
    void RemoveTabsClickEvent(const Tab::PointerTabFunc& handler);
    /// Replaces the function that gets the selected index.
    void addEvent(TabEvent function) { tabChange = std::move(function); }

    /// These leave the index alone, and call `onTurnOn` even when there is no such tab.
    void TurnTabOn(engine::Ref<Tab> tab, const TurnedOn& onTurnOn);
    void TurnTabOn(const std::string& tag, const TurnedOn& onTurnOn);
    void SetTabTag(std::string tag, Tab& tab) { tab.m_Tag = std::move(tag); }

    /// Selects and reports a tab, or the first that is shown in place of a hidden one.
    void setIndex(int index);
    int getIndex() const { return _index; }
    int getBtnLen() const { return static_cast<int>(m_Tabs.size()); }
    void SetAllOff();

    /// Shows or hides a tab. Hiding the selected one selects the first that is shown.
    void SetEnable(int index, bool visible);
    void SetTabEnable(int index, bool interactable);

protected:
    void OnCreate() override;

private:
    void onclick(engine::Ref<Tab> tab);
    void Report(int index);
    void SwitchOffAllBut(engine::Ref<Tab> kept);

    TabEvent tabChange;
    int _index = 0;
};

}  // namespace lumora
