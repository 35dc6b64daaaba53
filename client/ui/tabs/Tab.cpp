/*
 * Ties toggles to the objects that they show. A change of value reaches the target object through
 * a listener added at the start, and a tab's page through a subscription that ends when the tab is
 * disabled. A click goes to the toggle first, then to the tab's own listeners, and last makes the
 * tab the current one of its group.
 */
#include "client/ui/tabs/Tab.h"

#include "client/ui/tabs/TabGroup.h"
#include "engine/reflect/ScriptEvent.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void ToggleExt::Describe(TypeBuilder<ToggleExt>& type) {
    type.Base<Toggle>().Field("targetGo", &ToggleExt::targetGo, Stored | Scripted);
}

void ToggleExt::OnStart() {
    onValueChanged.Connect([this](bool value) {
        if (targetGo) targetGo->SetActive(value);
    });
    // Must follow the connection above, so that the target object takes the initial state too.
    Announce(onValueChanged, IsOn());
}

void Page::Describe(TypeBuilder<Page>& type) {
    type.Base<UiComponent>().Field("isOn", &Page::isOn, Stored).Property("IsOn", &Page::IsOn, &Page::SetIsOn);
}

void Page::SetIsOn(bool value) {
    isOn = value;
    Owner().SetActive(value);
}

void Tab::Describe(TypeBuilder<Tab>& type) {
    type.Base<ToggleExt>()
        .Field("m_Page", &Tab::m_Page, Stored)
        .Field("m_Tag", &Tab::m_Tag, Stored)
        .Field("page", &Tab::m_Page, Scripted)
        .Field("tag", &Tab::m_Tag, Scripted)
        .Field("tabGroup", &Tab::tabGroup, Scripted)
        .Method("AddTabClickEvent", &Tab::AddTabClickEvent)
        .Method("RemoveTabClickEvent", &Tab::RemoveTabClickEvent);
}

void Tab::AddTabClickEvent(const PointerTabFunc& handler) {
    if (handler) ScriptEvent(onTabClick).Add(handler);
}

void Tab::RemoveTabClickEvent(const PointerTabFunc& handler) {
    if (handler) ScriptEvent(onTabClick).Remove(handler);
}

void Tab::OnPointerClick(const PointerEvent& event) {
    // Asked first, because a listener of the toggle may close the screen.
    const bool isAccepted = CanInteract();
    Toggle::OnPointerClick(event);
    if (!isAccepted) return;
    EmitGuarded(onTabClick, this, event);
    // Set after the listeners have run, so during onTabClick the group does not yet name this tab
    // on account of the click.
    if (tabGroup) tabGroup->m_CurTab = this;
}

void Tab::OnEnable() {
    ToggleExt::OnEnable();
    tabGroup = Group().As<TabGroup>();
    // Before the start, OnStart does the subscribing. On later enables the value may have changed
    // while nothing followed it, so the page is also brought in line at once.
    if (!hasStarted) return;
    LeadPage();
    OnValueChanged(IsOn());
}

void Tab::OnStart() {
    ToggleExt::OnStart();
    hasStarted = true;
    // A listener of the announcement in ToggleExt::OnStart may have disabled the tab. OnDisable
    // has then already run, and a subscription made now would outlast it.
    if (IsActiveAndEnabled()) LeadPage();
}

void Tab::OnDisable() {
    ToggleExt::OnDisable();
    pageFollows.Reset();
}

void Tab::LeadPage() {
    pageFollows = onValueChanged.Subscribe([this](bool value) { OnValueChanged(value); });
}

void Tab::OnValueChanged(bool value) const {
    if (m_Page) m_Page->SetIsOn(value);
}

}  // namespace lumora
