/*
 * Writes a UI text, chosen by a numeric key, into the labels of an object. Creation looks the
 * labels up, and enabling fills them only in the state ENABLE_UPDATE. Otherwise the text waits for
 * UpdateLang, called directly or through a component above that gathered its labels at its own
 * creation.
 */
#include "client/ui/localised/UILang.h"

#include "client/core/i18n/Lang.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void UILang::Describe(TypeBuilder<UILang>& type) {
    type.Field("isUpdate", &UILang::isUpdate, Stored | Scripted)
        .Field("updateState", &UILang::updateState, Stored | Scripted)
        .Field("text", &UILang::text, Stored | Scripted)
        .Field("tmp", &UILang::tmp, Stored | Scripted)
        .Field("key", &UILang::key, Stored | Scripted)
        .Method("UpdateLang", &UILang::UpdateLang);
}

void UILang::UpdateLang() {
    if (isUpdate) return;
    if (!text) text = FindBitmapLabel();
    if (!tmp) tmp = Owner().GetComponent<DistanceFieldLabel>();
    // The return comes before isUpdate is set, so a script can still assign a key and call again.
    if (key <= 0) return;
    for (const Ref<TextLabel>& label : {text, Ref<TextLabel>(tmp)}) {
        if (!label) continue;
        label->SetText(ReplaceAll(Lang::GetUI(key), "\\n", "\n"));
        // Set only when a label took the text, so a call that finds no label leaves the next one
        // free to try.
        isUpdate = true;
    }
}

void UILang::OnCreate() {
    text = FindBitmapLabel();
    tmp = Owner().GetComponent<DistanceFieldLabel>();
}

void UILang::OnEnable() {
    if (updateState == LANG_UPDATE_STATE::ENABLE_UPDATE) UpdateLang();
}

Ref<TextLabel> UILang::FindBitmapLabel() const {
    // A distance-field label is a TextLabel too, so this lookup can return it. It is dropped here
    // because tmp holds it, and the loop in UpdateLang would fill it twice.
    const Ref<TextLabel> label = Owner().GetComponent<TextLabel>();
    return label.As<DistanceFieldLabel>() ? nullptr : label;
}

void UIUpdateLang::Describe(TypeBuilder<UIUpdateLang>& type) {
    type.Field("langList", &UIUpdateLang::langList, Scripted)
        .Field("key", &UIUpdateLang::key, Stored | Scripted)
        .Method("UpdateLang", &UIUpdateLang::UpdateLang);
}

void UIUpdateLang::UpdateLang() {
    for (const Ref<UILang>& label : langList) {
        if (label) label->UpdateLang();
    }
}

void UIUpdateLang::OnCreate() {
    langList = Owner().GetComponentsInChildren<UILang>(Inactive::Included);
}

}  // namespace lumora
