/*
 * Gives scripts access to the shared event table through numeric handles. Adding wraps the script
 * function in a `ScriptListener`, puts it in `EventManager` and keeps a copy under its handle.
 * Removing looks that copy up, because the table finds a listener by equality and the script has
 * only the number.
 */
#include "client/core/events/EventManagerAgent.h"

#include "client/core/events/EventManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {
namespace {

using engine::Value;

/// A function that is added twice is two listeners, each with its own handle.
struct ScriptListener {
    std::uint32_t handle;
    engine::ScriptFunction function;

    void operator()(EventListener::Arguments arguments) const { function.Call(arguments); }
    bool operator==(const ScriptListener& other) const { return handle == other.handle; }
};

// A type of its own, so that `Immortal` gives this map an instance shared with no other map of the
// same shape.
struct ListenersByHandle : std::unordered_map<std::uint32_t, EventListener> {};

template <class... Args>
void Dispatch(int id, const Args&... arguments) {
    EventManager::Instance().DispatchEvent(static_cast<EventName>(id), arguments...);
}

}  // namespace

void EventManagerAgent::Describe(engine::TypeBuilder<EventManagerAgent>& type) {
    // The overloads of `dispatchEvent` cover zero to three arguments, which is `HighestArity`.
    // Raising that limit takes another overload here.
    type.StaticMethod("addEventListener", &addEventListener)
        .StaticMethod("removeEventListener", &removeEventListener)
        .StaticMethod("dispatchEvent", [](int id) { Dispatch(id); })
        .StaticMethod("dispatchEvent", [](int id, const Value& a) { Dispatch(id, a); })
        .StaticMethod("dispatchEvent", [](int id, const Value& a, const Value& b) { Dispatch(id, a, b); })
        .StaticMethod("dispatchEvent",
                      [](int id, const Value& a, const Value& b, const Value& c) { Dispatch(id, a, b, c); });
}

std::uint32_t EventManagerAgent::addEventListener(int id, const engine::ScriptFunction& function,
                                                  int paramCount) {
    // Counted up even for a refused `paramCount`, so the script still gets a number, but one that
    // removes nothing.
    const std::uint32_t handle = callback_count++;
    if (paramCount < 0 || paramCount > EventListener::HighestArity) return handle;

    const EventListener listener(paramCount, ScriptListener{handle, function});
    EventManager::Instance().AddEventListener(static_cast<EventName>(id), listener);
    engine::Immortal<ListenersByHandle>().insert_or_assign(handle, listener);
    return handle;
}

void EventManagerAgent::removeEventListener(int id, std::uint32_t handle, int paramCount) {
    auto& listeners = engine::Immortal<ListenersByHandle>();
    const auto found = listeners.find(handle);
    // An unknown handle, one already removed or a `paramCount` other than the one it was added
    // with changes nothing.
    if (found == listeners.end() || found->second.Arity() != paramCount) return;
    // Comes before the erase, which destroys the copy that `found` refers to.
    EventManager::Instance().RemoveEventListener(static_cast<EventName>(id), found->second);
    listeners.erase(found);
}

}  // namespace lumora
