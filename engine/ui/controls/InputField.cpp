/*
 * Edits one line of text as code points and shows the slice of it that fits the label. `OnSelect`
 * starts the editing, `OnUpdateSelected` feeds the keystrokes to `Handle`, and `OnDeselect` ends
 * it; insertions and erasures end in `Changed`, which redraws before it announces. `caret` and
 * `firstShown` both index the full text. `ShowText` has to run after the text or the caret
 * changes, since it keeps the caret inside the slice that `ShowCaret` measures.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/base/Text.h"
#include "engine/device/Clipboard.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {
namespace {

constexpr const char* CaretName = "Caret";
constexpr float CaretWidth = 2;
constexpr double BlinkPeriod = 1;

/// Where to begin, from `first` on, so that the caret is inside a label of that width.
size_t FirstToShow(std::u32string_view text, size_t first, size_t caret, float width, const auto& advanceOf) {
    // Walks left from the caret while the characters fit. With advances of 10, a width of 35 and
    // the caret at 8 it stops at 5, so characters 5 to 7 stand before the caret.
    size_t fitting = caret;
    for (float used = 0; fitting > 0; --fitting) {
        used += advanceOf(text[fitting - 1]);
        if (used > width) break;
    }
    // At the end of the text the slice is as full as it can be, so erasing there brings earlier
    // characters back. Elsewhere it moves only when the caret would leave it.
    return caret == text.size() ? fitting : Clamp(first, fitting, caret);
}

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Control>()
        .Field("label", &InputField::label, Stored | Scripted)
        .Field("placeholder", &InputField::placeholder, Stored | Scripted)
        .Field("content", &InputField::content, Stored | Scripted)
        .Field("characterLimit", &InputField::characterLimit, Stored | Scripted)
        .Property("text", &InputField::Text, &InputField::SetText, Stored | Scripted)
        .Property("isEditing", &InputField::IsEditing)
        .Event("onValueChanged", &InputField::onValueChanged)
        .Event("onEndEdit", &InputField::onEndEdit)
        .Event("onSubmit", &InputField::onSubmit)
        .Method("Activate", &InputField::Activate);
}

std::string InputField::Text() const {
    return ToUtf8(text);
}

void InputField::SetText(const std::string& value) {
    std::u32string decoded = ToUtf32(value);
    if (characterLimit > 0 && std::ssize(decoded) > characterLimit) decoded.resize(characterLimit);
    if (!Assign(text, decoded)) return;
    caret = text.size();
    Changed();
}

void InputField::Activate() {
    EventSystem::Select(Owner());
    // Does nothing if `Select` has already started the editing.
    OnSelect();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnSelect();
    if (!editing || !label) return;
    const std::optional<Vec2> point =
        label->GetRectTransform().ScreenToLocal(event.position, event.pressCamera);
    if (!point) return;
    // A character counts as before the press when its middle is: at x 10 with an advance of 8, a
    // press at 15 puts the caret after it and one at 13 before it.
    const auto isBefore = [&](const PlacedCharacter& placed) {
        return placed.x + placed.advance / 2 < point->x;
    };
    caret = std::min(text.size(),
                     firstShown + std::ranges::count_if(label->CurrentLayout().Characters(), isBefore));
    ShowText();
}

void InputField::OnSelect() {
    if (editing || !CanInteract()) return;
    editing = true;
    textBeforeEditing = Text();
    caret = text.size();
    lastTyped = Time::UnscaledNow();
    ShowText();
}

void InputField::OnDeselect() {
    // Clearing the flag first makes a second call return at once, so `onEndEdit` is raised once
    // for each editing.
    if (!std::exchange(editing, false)) return;
    ShowText();
    EmitGuarded(onEndEdit, Text());
}

void InputField::OnUpdateSelected() {
    if (!CanInteract()) OnDeselect();
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Enter or Escape may have ended the editing, and the keystrokes behind it are then
        // dropped.
        if (!editing) break;
        lastTyped = Time::UnscaledNow();
        Handle(keystroke);
        ShowText();
    }
    if (editing) ShowCaret();
}

void InputField::OnEnable() {
    Control::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    Control::OnDisable();
    OnDeselect();
}

void InputField::Handle(const Keystroke& keystroke) {
    const bool withControl = Input::IsKeyHeld(Key::LeftControl) || Input::IsKeyHeld(Key::RightControl);
    if (keystroke.key == Key::V && withControl) return Insert(Clipboard::Text());
    switch (keystroke.key) {
        case Key::None: return Insert(keystroke.text);
        // At caret 0 this wraps to the largest `size_t`, which `Erase` turns away as past the end.
        case Key::Backspace: return Erase(caret - 1);
        case Key::Delete: return Erase(caret);
        case Key::Left: caret -= caret > 0; return;
        case Key::Right: caret += caret < text.size(); return;
        case Key::Home: caret = 0; return;
        case Key::End: caret = text.size(); return;
        case Key::Enter: EmitGuarded(onSubmit, Text()); return OnDeselect();
        // Restoring the text announces a change if it differs, and does so before `onEndEdit`.
        case Key::Escape: SetText(textBeforeEditing); return OnDeselect();
        default: return;
    }
}

void InputField::Insert(const std::string& typed) {
    bool changed = false;
    for (char32_t character : ToUtf32(typed)) {
        if (characterLimit > 0 && std::ssize(text) >= characterLimit) break;
        if (const char32_t accepted = Validated(character)) {
            text.insert(caret++, 1, accepted);
            changed = true;
        }
    }
    if (changed) Changed();
}

char32_t InputField::Validated(char32_t typed) const {
    const bool isSign = typed == U'-' && caret == 0;
    // Nothing may go in front of a sign: in `-12` at caret 0 both a digit and a second sign are
    // refused, while `12` accepts a sign there.
    const bool isBeforeSign = caret == 0 && text.starts_with(U'-');
    const bool fitsInteger = !isBeforeSign && (isSign || (typed >= U'0' && typed <= U'9'));
    // Also drops the line breaks and tabs of pasted text, whatever the content.
    if (typed < U' ' || (content == InputContent::Integer && !fitsInteger)) return 0;
    for (const Validator& validator : validators) {
        if (typed != 0) typed = validator(Text(), static_cast<int>(caret), typed);
    }
    return typed;
}

void InputField::Erase(size_t index) {
    if (index >= text.size()) return;
    text.erase(index, 1);
    caret = index;
    Changed();
}

void InputField::Changed() {
    ShowText();
    Announce(onValueChanged, Text());
}

void InputField::ShowText() {
    // Comes before the early returns, so that a field being disabled still hides its caret.
    if (caretGraphic) caretGraphic->SetEnabled(editing);
    if (!IsActiveAndEnabled()) return;
    if (placeholder) placeholder->SetEnabled(text.empty());
    const Ref<Font> font = label ? label->GetFont() : nullptr;
    if (!font) return;

    // One star for each code point, so the caret and slice indices fit both strings.
    const std::u32string all = content == InputContent::Password ? std::u32string(text.size(), U'*') : text;
    const float width = label->GetRectTransform().Size().x - CaretWidth;
    const auto advanceOf = [&](char32_t character) {
        return font->Atlas().Face().Advance(character) * static_cast<float>(label->Format().fontSize);
    };
    firstShown = editing ? FirstToShow(all, firstShown, caret, width, advanceOf) : 0;
    size_t end = firstShown;
    for (float used = 0; end < all.size(); ++end) {
        used += advanceOf(all[end]);
        if (used > width) break;
    }
    label->SetRichText(false);
    label->SetHorizontalOverflow(HorizontalOverflow::Overflow);
    label->SetText(ToUtf8(std::u32string_view(all).substr(firstShown, end - firstShown)));
}

void InputField::ShowCaret() {
    if (!label || label->CurrentLayout().Lines().empty()) return;
    const TextLine line = label->CurrentLayout().Lines().front();
    float x = line.left;
    const std::span characters = label->CurrentLayout().Characters();
    // With the caret at 8 and the slice starting at 5, this adds three advances.
    for (const PlacedCharacter& placed : characters.first(std::min(caret - firstShown, characters.size())))
        x += placed.advance;

    Graphic& graphic = CaretGraphic();
    graphic.SetColor(label->GetColor());
    // Counted from the last keystroke, so the caret stays visible during typing: 0.3 after it the
    // caret is on, and 1.7 leaves 0.7, which is off.
    graphic.SetEnabled(std::fmod(Time::UnscaledNow() - lastTyped, BlinkPeriod) < BlinkPeriod / 2);
    graphic.GetRectTransform().SetSizeDelta({CaretWidth, line.ascent + line.descent});
    // An ascent of 12 and a descent of 4 put the middle 4 above the baseline.
    graphic.GetRectTransform().SetLocalPosition(
        {x + CaretWidth / 2, line.baseline + (line.ascent - line.descent) / 2, 0});
}

Graphic& InputField::CaretGraphic() {
    if (caretGraphic) return *caretGraphic;
    // A copy of a field that has been edited brings its caret along.
    Ref<SceneObject> object = label->Owner().FindChild(CaretName);
    if (!object) object = SceneObject::New(CaretName, label->Owner());
    caretGraphic = object->GetOrAddComponent<Graphic>();
    caretGraphic->receivesHits = false;
    return *caretGraphic;
}

}  // namespace engine
