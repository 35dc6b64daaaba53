#pragma once

#include <unordered_map>

#include "engine/base/Immortal.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// What all scene objects share. Only the sources of `SceneObject` and `Scenes` include this.
struct SceneObject::World {
    /// The scene number of the roots that no load removes.
    static constexpr int KeptScene = 0;

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    static World& Get() { return Immortal<World>(); }

    Siblings roots;
    int currentScene = 1;
    /// The oldest active object of each name. An entry outlasts a deactivation, so that showing a pooled
    /// object again allocates nothing, and goes when an object of that name is renamed or destroyed.
    std::unordered_map<std::string, SceneObject*, NameHash, std::equal_to<>> activeByName;
    /// A stack of the components whose object has changed its state and that have yet to hear of it.
    std::vector<Component*> unsettled;

    void DropNameIfUnused(const std::string& name) {
        const auto entry = activeByName.find(name);
        if (entry != activeByName.end() && !entry->second) activeByName.erase(entry);
    }
};

}  // namespace engine
