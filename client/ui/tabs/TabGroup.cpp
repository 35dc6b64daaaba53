/*
 * Keeps a list of tabs and two records of the choice: m_CurTab, set by TurnTabOn and by a tab's
 * click, and _index, set through Report. A click on a connected tab reaches onclick, which finds
 * the tab's place in the list and reports it to tabChange. With setIndex the group switches the
 * chosen toggle on itself, reports, and then switches the others off.
 */
#include "client/ui/tabs/TabGroup.h"

#include "client/ui/tabs/TabList.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void TabGroup::Describe(TypeBuilder<TabGroup>& type) {
    using Self = TabGroup;
    type.Base<ToggleGroup>()
        .Field("curTab", &Self::m_CurTab, Scripted)
        .Field("m_Tabs", &Self::m_Tabs, Stored | Scripted)
        .Field("defaultIndex", &Self::defaultIndex, Stored | Scripted)
        .Method("RegisterTab", &Self::RegisterTab, {false})
        .Method("UnregisterTab", &Self::UnregisterTab, {false})
        .Method("addTabBtn", &Self::addTabBtn)
        .Method("AddSingleTabClickEvent", &Self::AddSingleTabClickEvent)
        .Method("RemoveSingleTabClickEvent", &Self::RemoveSingleTabClickEvent)
        .Method("AddTabsClickEvent", &Self::AddTabsClickEvent)
        .Method("RemoveTabsClickEvent", &Self::RemoveTabsClickEvent)
        .Method("addEvent", &Self::addEvent)
        .Method("TurnTabOn", [](Self& self, Ref<Tab> tab, TurnedOn done) { self.TurnTabOn(tab, done); })
        .Method("TurnTabOn", [](Self& self, std::string tag, TurnedOn done) { self.TurnTabOn(tag, done); })
        .Method("SetTabTag", &Self::SetTabTag)
        .Method("setIndex", &Self::setIndex)
        .Method("getIndex", &Self::getIndex)
        .Method("getBtnLen", &Self::getBtnLen)
        .Method("SetAllOff", &Self::SetAllOff)
        .Method("SetEnable", &Self::SetEnable)
        .Method("SetTabEnable", &Self::SetTabEnable);
}

void TabGroup::RegisterTab(Tab& tab, bool registerToggle) {
    if (registerToggle) Register(tab);
    // A tab is listed once however often it registers, so AddTabsClickEvent does not give it the
    // same handler twice.
    if (!IndexOfTab(m_Tabs, Ref(&tab))) m_Tabs.emplace_back(tab);
}

void TabGroup::UnregisterTab(Tab& tab, bool unregisterToggle) {
    if (unregisterToggle) Unregister(tab);
    std::erase(m_Tabs, Ref(&tab));
}

void TabGroup::addTabBtn(Tab& tab) {
    // Switched off before it joins, so that it does not enter the group as a second toggle that is
    // on.
    tab.SetIsOn(false);
    tab.tabGroup = this;
    RegisterTab(tab, true);
}

void TabGroup::AddSingleTabClickEvent(Ref<Tab> tab, const Tab::PointerTabFunc& handler) {
    if (tab) tab->AddTabClickEvent(handler);
}

void TabGroup::RemoveSingleTabClickEvent(Ref<Tab> tab, const Tab::PointerTabFunc& handler) {
    if (tab) tab->RemoveTabClickEvent(handler);
}

void TabGroup::AddTabsClickEvent(const Tab::PointerTabFunc& handler) {
    for (const Ref<Tab>& tab : m_Tabs) AddSingleTabClickEvent(tab, handler);
}

void TabGroup::RemoveTabsClickEvent(const Tab::PointerTabFunc& handler) {
    for (const Ref<Tab>& tab : m_Tabs) RemoveSingleTabClickEvent(tab, handler);
}

void TabGroup::TurnTabOn(Ref<Tab> tab, const TurnedOn& onTurnOn) {
    // Set before the toggle changes, so that its listeners already find the new tab here. An empty
    // tab clears it, and onTurnOn is still called, with none.
    m_CurTab = tab;
    if (tab) tab->SetIsOn(true);
    if (tab) NotifyOn(*tab);
    if (onTurnOn) onTurnOn(tab);
}

void TabGroup::TurnTabOn(const std::string& tag, const TurnedOn& onTurnOn) {
    const auto found =
        std::ranges::find_if(m_Tabs, [&](const Ref<Tab>& tab) { return tab && tab->m_Tag == tag; });
    // The first tab with the tag wins. Without a match the other overload gets an empty reference,
    // which clears m_CurTab.
    TurnTabOn(found != m_Tabs.end() ? *found : Ref<Tab>(), onTurnOn);
}

void TabGroup::setIndex(int index) {
    if (!TabAt(m_Tabs, index)) return;
    // A hidden tab gives way to the one that FirstShownTab finds: if 0 is hidden and it returns 2,
    // then 2 is switched on and reported. If it finds none, the requested index stays.
    if (!m_Tabs[index]->Owner().IsActiveSelf()) index = FirstShownTab(m_Tabs).value_or(index);
    // Held apart from the list, because the listeners called below may change m_Tabs.
    const Ref<Tab> chosen = m_Tabs[index];
    chosen->SetIsOn(true);
    // Report stores the index before it calls the script. If the script calls setIndex(2) while 1
    // is being reported, _index is 2 on return, and the check below keeps this outer call from
    // switching tab 2 off again.
    Report(index);
    // The script may have answered by selecting another.
    if (_index == index) SwitchOffAllBut(chosen);
}

void TabGroup::SetAllOff() {
    SwitchOffAllBut(nullptr);
}

void TabGroup::SetEnable(int index, bool visible) {
    // A successor comes back when another tab has to take over, and it is selected and reported
    // like any other choice.
    if (const std::optional<int> successor = ShowTab(m_Tabs, index, visible, _index)) setIndex(*successor);
}

void TabGroup::SetTabEnable(int index, bool interactable) {
    if (const Ref<Tab> tab = TabAt(m_Tabs, index)) tab->SetInteractable(interactable);
}

void TabGroup::OnCreate() {
    // Covers the tabs listed at creation; RegisterTab and addTabBtn make no such connection for
    // those that join later.
    for (const Ref<Tab>& tab : m_Tabs) {
        if (!tab) continue;
        tab->onTabClick.Connect([self = Ref(this)](Ref<Tab> clicked, const PointerEvent&) {
            // A tab can outlive the group, so the reference is checked at each click.
            if (self) self->onclick(clicked);
        });
    }
}

void TabGroup::onclick(Ref<Tab> tab) {
    // A tab that has since left the list has no index, and its click is not reported.
    if (const std::optional<int> index = IndexOfTab(m_Tabs, tab)) Report(*index);
}

void TabGroup::Report(int index) {
    _index = index;
    // The local copy keeps the function alive if the listener assigns another tabChange while it
    // runs.
    if (const TabEvent listener = tabChange) Guarded([&] { listener(index); });
}

void TabGroup::SwitchOffAllBut(Ref<Tab> kept) {
    // A toggle group can refuse to let its last active toggle go off, so this is permitted for the
    // loop and then put back as it was.
    const bool wasAllowed = std::exchange(allowSwitchOff, true);
    // Goes over a copy, since switching a tab off runs listeners that may register or unregister
    // tabs, which would invalidate the iteration over m_Tabs.
    for (const Ref<Tab>& tab : std::vector(m_Tabs)) {
        if (tab && tab != kept) tab->SetIsOn(false);
    }
    allowSwitchOff = wasAllowed;
}

}  // namespace lumora
