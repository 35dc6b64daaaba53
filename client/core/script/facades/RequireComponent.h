#pragma once

#include "engine/base/Error.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

/// The object's first `T`. Throws when it has none.
template <class T>
T& RequireComponent(const engine::SceneObject& object) {
    T* component = object.FindComponent<T>();
    if (!component) throw engine::Error("\"{}\" has no {}", object.Name(), engine::TypeOf<T>().name);
    return *component;
}

}  // namespace lumora
