/*
 * Connects script functions to the signals of UI controls and fills drop-downs from text.
 * DescribeListeners binds the methods under the names scripts call. Clicks go through
 * AddButtonListener, which hands the script the button's scene object, while value signals go
 * through Listen, which hands over the new value. Connections last until the signal drops them,
 * and removal is offered here for clicks alone.
 */
#include "client/core/script/facades/ScriptUtils.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/controls/Slider.h"

namespace lumora {

using namespace engine;

namespace {

// Captures a copy of the function, so the connection does not depend on the caller's reference
// staying alive. Argument is deduced from the signal, which lets one helper serve controls with
// different value types.
template <class Argument>
void Listen(Signal<Argument>& event, const ScriptFunction& function) {
    event.Connect([function](Argument value) { function(value); });
}

}  // namespace

void ScriptUtils::DescribeListeners(Builder& type) {
    type.StaticMethod("AddButtonListener", &AddButtonListener)
        .StaticMethod("AddOnClickListener", &AddOnClickListener)
        .StaticMethod("RemoveButtonListener", &RemoveButtonListener)
        .StaticMethod("RemoveOnClickListener", &RemoveOnClickListener)
        .StaticMethod("SetDropDownValueChange", &SetDropDownValueChange)
        .StaticMethod("AddSliderValueChange", &AddSliderValueChange)
        .StaticMethod("AddScrollRectValueChange", &AddScrollRectValueChange)
        .StaticMethod("AddInputFieldValueChange", &AddInputFieldValueChange)
        .StaticMethod("AddInputFieldValueChangeEnd", &AddInputFieldValueChangeEnd)
        .StaticMethod("SetDropDownOptions", &SetDropDownOptions);
}

void ScriptUtils::AddButtonListener(Button& button, const ScriptFunction& function) {
    // The owner is looked up once, when connecting, and kept in the closure. The signal itself
    // passes no argument.
    button.onClick.Connect([function, object = Ref<SceneObject>(button.Owner())] { function(object); });
}

void ScriptUtils::AddOnClickListener(SceneObject& object, const ScriptFunction& function) {
    Ref<Button> button = object.GetComponent<Button>();
    // An object without a button gets one with no transition, so becoming clickable does not bring
    // visual state changes with it.
    if (!button)
        button = object.AddComponent<Button>([](Button& added) { added.transition = Transition::None; });
    AddButtonListener(*button, function);
}

void ScriptUtils::RemoveButtonListener(Button& button) {
    // Clears the whole signal, including listeners that other code connected to this button.
    button.onClick.Clear();
}

void ScriptUtils::RemoveOnClickListener(SceneObject& object) {
    // The button component stays on the object, so a later AddOnClickListener finds it and reuses
    // it.
    if (Button* button = object.FindComponent<Button>()) RemoveButtonListener(*button);
}

void ScriptUtils::SetDropDownValueChange(DropDown& dropDown, const ScriptFunction& function) {
    // Connects in the same way as the Add methods; nothing is cleared first.
    Listen(dropDown.onValueChanged, function);
}

void ScriptUtils::AddSliderValueChange(Slider& slider, const ScriptFunction& function) {
    Listen(slider.onValueChanged, function);
}

void ScriptUtils::AddScrollRectValueChange(ScrollArea& area, const ScriptFunction& function) {
    Listen(area.onValueChanged, function);
}

void ScriptUtils::AddInputFieldValueChange(InputField& field, const ScriptFunction& function) {
    Listen(field.onValueChanged, function);
}

void ScriptUtils::AddInputFieldValueChangeEnd(InputField& field, const ScriptFunction& function) {
    Listen(field.onEndEdit, function);
}

void ScriptUtils::SetDropDownOptions(DropDown* dropDown, const std::string& text) {
    if (!dropDown || text.empty()) return;
    // The text "Low#High" adds two options, "Low" and "High". Nothing here removes options the
    // list already has. The pieces belong to the temporary list, so they can be moved out.
    for (std::string& option : Split(text, '#')) dropDown->AddOption(std::move(option));
}

}  // namespace lumora
