/*
 * Connects script functions to a signal's listener list, which is held weakly and locked anew for
 * each call. `makeListener` remembers the signal's argument types, which this class itself does
 * not carry.
 */
#include "engine/reflect/ScriptEvent.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void ScriptEvent::Describe(TypeBuilder<ScriptEvent>& type) {
    type.Method("Add", &ScriptEvent::Add)
        .Method("Remove", &ScriptEvent::Remove)
        .Method("Clear", &ScriptEvent::Clear);
}

void ScriptEvent::Add(const ScriptFunction& function) const {
    if (!function) throw Error("expected a function, got nil");
    if (const auto list = listeners.lock()) list->Add(makeListener(function));
}

void ScriptEvent::Remove(const ScriptFunction& function) const {
    // The identity is what `MakeListener` tagged the listener with.
    if (const auto list = listeners.lock(); list && function) list->Remove(function.Identity());
}

void ScriptEvent::Clear() const {
    if (const auto list = listeners.lock()) list->Clear();
}

}  // namespace engine
