#pragma once

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

template <class Handler>
Handler* AsEnabledHandler(Component* component) {
    return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

/// The object itself or the nearest one above it that has an enabled `Handler`.
template <class Handler>
Ref<SceneObject> FindHandlerObject(Ref<SceneObject> object) {
    while (object && std::ranges::none_of(object->Components(), &AsEnabledHandler<Handler>))
        object = object->Parent();
    return object;
}

/// Calls every enabled handler on the object, if there is one. Errors are logged.
template <class Handler, class... Parameters, class... Arguments>
void Dispatch(Ref<SceneObject> object, void (Handler::*event)(Parameters...), const Arguments&... arguments) {
    // By index, because a handler may change the components or destroy the object.
    for (size_t index = 0; object && index < object->Components().size(); ++index) {
        if (Handler* handler = AsEnabledHandler<Handler>(object->Components()[index])) {
            Guarded([&] { (handler->*event)(arguments...); });
        }
    }
}

}  // namespace engine
