/*
 * Opens a copy of a template as a list of toggles and turns a click on one into the chosen index.
 * `Open` first lays a blocker over the root canvas, then builds the list one sorting step above
 * it; a click on the blocker or on a row ends in `Close`. The value is changed through `Set`,
 * which keeps it in range and refreshes the caption.
 */
#include "engine/ui/controls/DropDown.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace engine {
namespace {

constexpr int ListSortingOrder = 30000;

void LiftAboveAll(SceneObject& object, int sortingOrder, const SceneObject& canvasObject) {
    object.SetLayer(canvasObject.Layer());
    const Ref<Canvas> canvas = object.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
}

}  // namespace

void DropDown::Describe(TypeBuilder<DropDown>& type) {
    type.Base<Control>()
        .Field("caption", &DropDown::caption, Stored | Scripted)
        .Field("listTemplate", &DropDown::listTemplate, Stored | Scripted)
        .Property("options", &DropDown::Options, &DropDown::SetOptions, Stored | Scripted)
        .Property("value", &DropDown::GetValue, &DropDown::SetValue, Stored | Scripted)
        .Property("isOpen", &DropDown::IsOpen)
        .Event("onValueChanged", &DropDown::onValueChanged)
        .Method("AddOption", &DropDown::AddOption)
        .Method("SetValueSilently", &DropDown::SetValueSilently)
        .Method("Open", &DropDown::Open)
        .Method("Close", &DropDown::Close);
}

void DropDown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // Pulls the old index into the new range without an announcement: index 4 becomes 2 when three
    // options remain.
    SetValueSilently(value);
}

void DropDown::AddOption(std::string text) {
    options.push_back(std::move(text));
    ShowCaption();
}

void DropDown::Open() {
    const Ref<Canvas> canvas = RootCanvas();
    if (IsOpen() || !IsActiveAndEnabled() || !canvas) return;
    const Ref<Toggle> item = listTemplate ? listTemplate->GetComponentInChildren<Toggle>() : nullptr;
    // A toggle on the template itself will not do, since the rows go into the toggle's parent and
    // that must lie inside the list. The check comes before anything is created, so a failed call
    // leaves no blocker behind.
    if (!item || &item->Owner() == listTemplate.Get())
        throw Error("{} has no list template with a toggle in it", Owner().Path());

    AddBlocker(canvas->Owner());
    list = listTemplate->Clone(listTemplate->Parent());
    list->SetName("List");
    LiftAboveAll(*list, ListSortingOrder, canvas->Owner());
    AddOptions(*list->GetComponentInChildren<Toggle>());
    list->SetActive(true);
}

void DropDown::Close() {
    DestroyIfAlive(list);
    DestroyIfAlive(blocker);
}

void DropDown::OnPointerClick(const PointerEvent&) {
    if (CanInteract()) Open();
}

void DropDown::OnEnable() {
    Control::OnEnable();
    ShowCaption();
}

void DropDown::OnDisable() {
    Control::OnDisable();
    // The blocker sits directly on the root canvas and would go on catching clicks there.
    Close();
}

void DropDown::Set(int index, bool announce) {
    // Without options the upper bound is 0 rather than -1, so the value is then 0, and
    // `ShowCaption` does not use it as an index.
    const bool changed = Assign(value, Clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1)));
    ShowCaption();
    if (changed && announce) Announce(onValueChanged, value);
}

void DropDown::ShowCaption() {
    if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

void DropDown::AddOptions(Toggle& item) {
    const RectTransform& first = item.GetRectTransform();
    RectTransform& holder = RectTransform::Require(*item.Owner().Parent());
    const float pitch = first.Size().y;
    for (int index = 0; index < std::ssize(options); ++index) {
        const Ref<SceneObject> row = item.Owner().Clone(holder.Owner());
        row->SetName(fmt::format("Option {}", index));
        RectTransform::Require(*row).SetAnchoredPosition(first.AnchoredPosition() -
                                                         Vec2(0, pitch * static_cast<float>(index)));
        if (const auto text = row->GetComponentInChildren<TextLabel>()) text->SetText(options[index]);

        const Ref<Toggle> toggle = row->GetComponent<Toggle>();
        toggle->SetIsOnSilently(index == value);
        // The toggle's new state is ignored: a click on the row already chosen switches it off,
        // yet still closes the list.
        toggle->onValueChanged.Connect([self = Ref(this), index](bool) {
            self->Close();
            self->SetValue(index);
        });
    }
    // One row is there already, so three options with a pitch of 20 add 40.
    holder.SetLength(1, holder.Size().y + pitch * (static_cast<float>(options.size()) - 1));
    // Last, because the rows are cloned from it and `first` refers to its rectangle.
    item.Owner().Destroy();
}

void DropDown::AddBlocker(SceneObject& canvas) {
    blocker = SceneObject::New("Blocker", canvas);
    blocker->AddComponent<RectTransform>()->FillParent();
    LiftAboveAll(*blocker, ListSortingOrder - 1, canvas);
    blocker->AddComponent<Graphic>()->SetColor(Color::Clear());
    blocker->AddComponent<Button>()->onClick.Connect([self = Ref(this)] { self->Close(); });
}

}  // namespace engine
