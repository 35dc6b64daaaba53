#pragma once

#include <vector>

#include "engine/reflect/ScriptFunction.h"
#include "engine/ui/controls/Toggle.h"

namespace lumora {

/// A tab bar of plain toggles, in which only the selected one's check graphic is an active object. An index
/// counts from 0, and one out of range does nothing.
class UITabBar : public engine::ToggleGroup {
public:
    static void Describe(engine::TypeBuilder<UITabBar>& type);

    std::vector<engine::Ref<engine::Toggle>> btnlist;
    int index = 0;                      ///< The selected one; on a template, the first to be.
    engine::Ref<engine::Toggle> group;  ///< Templates may carry it; nothing reads it.

    /// Adds a toggle that is switched off.
    void addTabBtn(engine::Toggle& toggle);
    /// Replaces the function that gets the selected index.
    void addEvent(engine::ScriptFunction function) { tabChange = std::move(function); }

    /// Selects and reports a toggle.
    void setIndex(int wanted);
    int getIndex() const { return index; }
    int getBtnLen() const { return static_cast<int>(btnlist.size()); }
    /// Shows or hides a toggle. Hiding the selected one selects the first that is shown.
    void SetEnable(int which, bool visible);

protected:
    void OnCreate() override;
    void OnDestroy() override { tabChange.Reset(); }

private:
    void Enlist(engine::Toggle& toggle, bool isOn);
    void OnTurnedOn(engine::Ref<engine::Toggle> toggle);
    void ShowAndReportSelection();

    engine::ScriptFunction tabChange;
    bool isSetIndex = false;  ///< The bar itself is switching toggles.
};

}  // namespace lumora
