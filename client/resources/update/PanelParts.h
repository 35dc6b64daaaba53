#pragma once

#include "engine/ui/TextLabel.h"

/// What the update screen and its dialog share. A part that the template lacks, or that is gone, is skipped.
namespace lumora::panel {

template <class T>
engine::Ref<T> PartAt(const engine::SceneObject& root, std::string_view path) {
    const engine::Ref<engine::SceneObject> part = root.FindChild(path);
    return part ? part->GetComponent<T>() : nullptr;
}

inline void SetShown(engine::Ref<engine::SceneObject> part, bool shown) {
    if (part) part->SetActive(shown);
}

inline void SetText(engine::Ref<engine::TextLabel> label, const std::string& text) {
    if (label) label->SetText(text);
}

/// Names a new instance and makes it the last child of "Top", at its origin and unscaled.
inline void PutOnTop(engine::SceneObject& instance, std::string name) {
    instance.SetName(std::move(name));
    instance.SetParent(engine::SceneObject::Find("Top"), false);
    instance.GetTransform().SetLocalScale({1, 1, 1});
    instance.GetTransform().SetLocalPosition({});
}

}  // namespace lumora::panel
