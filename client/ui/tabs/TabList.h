#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

/// What the two tab bars do alike with their lists, whose entries may be empty.
namespace lumora {

/// None for an index out of range.
template <class T>
engine::Ref<T> TabAt(const std::vector<engine::Ref<T>>& tabs, int index) {
    return index >= 0 && index < std::ssize(tabs) ? tabs[index] : nullptr;
}

template <class T>
std::optional<int> IndexOfTab(const std::vector<engine::Ref<T>>& tabs, engine::Ref<T> tab) {
    const auto found = std::ranges::find(tabs, tab);
    if (found == tabs.end()) return std::nullopt;
    return static_cast<int>(found - tabs.begin());
}

/// By the objects' own switches, so that it also holds while the whole screen is hidden.
template <class T>
std::optional<int> FirstShownTab(const std::vector<engine::Ref<T>>& tabs) {
    for (const engine::Ref<T>& tab : tabs) {
        if (tab && tab->Owner().IsActiveSelf()) return IndexOfTab(tabs, tab);
    }
    return std::nullopt;
}

/// Shows or hides a tab. When that hides the selected one, the result is the tab to select in its place.
template <class T>
std::optional<int> ShowTab(const std::vector<engine::Ref<T>>& tabs, int index, bool visible, int selected) {
    const engine::Ref<T> tab = TabAt(tabs, index);
    if (!tab) return std::nullopt;
    tab->Owner().SetActive(visible);
    return !visible && index == selected ? FirstShownTab(tabs) : std::nullopt;
}

}  // namespace lumora
