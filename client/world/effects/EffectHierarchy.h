#pragma once

#include "engine/scene/SceneObject.h"

namespace lumora {

/// Visits each `T` on the object and below it without allocating. The visitor must leave the hierarchy alone.
template <class T, class Visit>
void ForEachBelow(engine::SceneObject& root, engine::Inactive inactive, Visit visit) {
    root.Walk(inactive, [&visit](engine::SceneObject& object) {
        for (engine::Component* component : object.Components()) {
            if (T* match = dynamic_cast<T*>(component)) visit(*match);
        }
    });
}

/// Sets the own switch of the object and of everything below it.
void SetActiveThroughout(engine::SceneObject& root, bool active);

/// Sets the own switch of each object that still exists.
void SetEachActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active);

}  // namespace lumora
