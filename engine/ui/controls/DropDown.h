#pragma once

#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/Control.h"

namespace engine {

class Toggle;

/// One choice among texts. A click opens a list over everything else, and the next click closes it.
class DropDown : public Control, public ClickHandler {
public:
    static void Describe(TypeBuilder<DropDown>& type);

    Ref<TextLabel> caption;  ///< Shows the chosen option.
    /// An inactive object that is copied to open the list. Somewhere below it is a `Toggle` with a label, at
    /// the top of its parent; that is repeated downwards for each option, and the parent grows to hold them.
    Ref<SceneObject> listTemplate;
    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    void AddOption(std::string text);
    /// The index of the chosen option.
    int GetValue() const { return value; }
    void SetValue(int index) { Set(index, true); }
    void SetValueSilently(int index) { Set(index, false); }

    bool IsOpen() const { return static_cast<bool>(list); }
    /// The options are named "Option 0", "Option 1" and so on. Throws when the template is not as described.
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int index, bool announce);
    void ShowCaption();
    void AddOptions(Toggle& item);
    void AddBlocker(SceneObject& canvas);

    std::vector<std::string> options;
    int value = 0;
    Ref<SceneObject> list;
    Ref<SceneObject> blocker;
};

}  // namespace engine
