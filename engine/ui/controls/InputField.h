#pragma once

#include <functional>

#include "engine/device/Input.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/Control.h"

namespace engine {

enum class InputContent { Text, Integer, Password };

/// One line of text that the player edits while the field is selected. Enter or a press elsewhere ends the
/// editing, and Escape ends it with the text that it began with.
class InputField : public Control, public SelectHandler {
public:
    /// Gets the text, the caret and a typed code point, and gives the one to insert; 0 drops it.
    using Validator = std::function<char32_t(const std::string& text, int caret, char32_t typed)>;

    static void Describe(TypeBuilder<InputField>& type);

    Ref<TextLabel> label;      ///< Shows the part of the text around the caret. The field owns its text.
    Ref<Graphic> placeholder;  ///< Shown while the text is empty.
    InputContent content = InputContent::Text;
    int characterLimit = 0;  ///< In code points; 0 for none.
    /// Each sees what the one before it gave.
    std::vector<Validator> validators;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    /// Raised before `onEndEdit` when Enter ends the editing.
    Signal<const std::string&> onSubmit;

    std::string Text() const;
    /// Cut to the limit, but not validated.
    void SetText(const std::string& value);
    bool IsEditing() const { return editing; }
    /// Selects the field, which starts the editing.
    void Activate();

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { ShowText(); }

private:
    void Handle(const Keystroke& keystroke);
    void Insert(const std::string& typed);
    char32_t Validated(char32_t typed) const;
    void Erase(size_t index);
    void Changed();
    void ShowText();
    void ShowCaret();
    Graphic& CaretGraphic();

    std::u32string text;
    std::string textBeforeEditing;
    size_t caret = 0;
    size_t firstShown = 0;
    bool editing = false;
    double lastTyped = 0;
    Ref<Graphic> caretGraphic;
};

}  // namespace engine
