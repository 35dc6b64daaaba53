#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/core/events/EventListener.h"
#include "client/core/events/EventName.h"
#include "client/core/settings/Singleton.h"

namespace lumora {

/// Listeners by event id. All those of one id take the same number of arguments. Main thread only.
class EventDispatcher {
public:
    /// Puts the listener last, also when it is there already. One of another arity than the id's is ignored.
    void AddEventListener(EventName id, const EventListener& listener);
    void RemoveEventListener(EventName id, const EventListener& listener);
    void RemoveAll() { m_EventList.clear(); }

    /// Calls the listeners that the id has at this moment, in order, when they take this many arguments. What
    /// one of them throws skips the rest and reaches the caller.
    template <class... Args>
    void DispatchEvent(EventName id, const Args&... arguments) const {
        static_assert(sizeof...(Args) <= EventListener::HighestArity);
        if (!m_EventList.contains(id)) return;
        Dispatch(id, std::array<engine::Value, sizeof...(Args)>{engine::ToValue(arguments)...});
    }

private:
    using Listeners = std::vector<EventListener>;

    void Dispatch(EventName id, EventListener::Arguments arguments) const;
    Listeners ListenersWithout(EventName id, const EventListener& listener) const;

    /// No list is empty. A list is replaced, never changed, so a dispatch keeps the one that it began with.
    std::unordered_map<EventName, std::shared_ptr<const Listeners>> m_EventList;
};

template <class T>
class SingletonEventDispatcher : public EventDispatcher, public Singleton<T> {};

/// The table that the client and the scripts share.
class EventManager : public SingletonEventDispatcher<EventManager> {};

}  // namespace lumora
