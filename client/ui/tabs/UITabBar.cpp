/*
 * Keeps a list of toggles with one selected and tells a script function the index of that one. A
 * selection arrives either through setIndex, which switches the toggles itself, or through a
 * toggle's change signal, which ends in OnTurnedOn. Both ways store the index first, then update
 * the check graphics and report. The flag isSetIndex keeps the signals that setIndex causes from
 * being reported as well.
 */
#include "client/ui/tabs/UITabBar.h"

#include "client/ui/tabs/TabList.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void UITabBar::Describe(TypeBuilder<UITabBar>& type) {
    type.Base<ToggleGroup>()
        .Field("btnlist", &UITabBar::btnlist, Stored | Scripted)
        .Field("index", &UITabBar::index, Stored | Scripted)
        .Field("group", &UITabBar::group, Stored)
        .Method("addTabBtn", &UITabBar::addTabBtn)
        .Method("addEvent", &UITabBar::addEvent)
        .Method("setIndex", &UITabBar::setIndex)
        .Method("getIndex", &UITabBar::getIndex)
        .Method("getBtnLen", &UITabBar::getBtnLen)
        .Method("SetEnable", &UITabBar::SetEnable);
}

void UITabBar::addTabBtn(Toggle& toggle) {
    Enlist(toggle, false);
    btnlist.emplace_back(toggle);
}

void UITabBar::setIndex(int wanted) {
    const Ref<Toggle> chosen = TabAt(btnlist, wanted);
    if (!chosen) return;
    isSetIndex = true;
    index = wanted;
    // On before the others are off, since a group keeps its last toggle on.
    chosen->SetIsOn(true);
    // Loops over a copy, because handlers that run during SetIsOn could change btnlist and
    // invalidate the iteration.
    for (const Ref<Toggle>& other : std::vector(btnlist)) {
        if (other && other != chosen) other->SetIsOn(false);
    }
    ShowAndReportSelection();
    isSetIndex = false;
}

void UITabBar::SetEnable(int which, bool visible) {
    if (const std::optional<int> successor = ShowTab(btnlist, which, visible, index)) setIndex(*successor);
}

void UITabBar::OnCreate() {
    for (const Ref<Toggle>& toggle : std::vector(btnlist)) {
        if (toggle) Enlist(*toggle, true);
    }
    // Settles on one toggle after the loop has switched them on. An index out of range, or one
    // with an empty entry, reports nothing.
    setIndex(index);
}

// The state is set before the handler is connected, so this first switch does not reach
// OnTurnedOn. The handler drops a value of false, since the toggle that goes on does the
// reporting.
void UITabBar::Enlist(Toggle& toggle, bool isOn) {
    toggle.SetIsOn(isOn);
    toggle.SetGroup(this);
    toggle.onValueChanged.Connect([self = Ref(this), member = Ref(&toggle)](bool value) {
        if (self && value) self->OnTurnedOn(member);
    });
}

void UITabBar::OnTurnedOn(Ref<Toggle> toggle) {
    const std::optional<int> position = IndexOfTab(btnlist, toggle);
    if (!position || isSetIndex) return;
    index = *position;
    ShowAndReportSelection();
}

void UITabBar::ShowAndReportSelection() {
    for (const Ref<Toggle>& toggle : std::vector(btnlist)) {
        if (toggle && toggle->checkGraphic) toggle->checkGraphic->Owner().SetActive(toggle->IsOn());
    }
    Guarded([&] { tabChange(index); });
}

}  // namespace lumora
