/*
 * Keeps the listener lists by copy and replace. Adding and removing both build a new list through
 * `ListenersWithout` and swap it in, so a running `Dispatch` is not disturbed.
 */
#include "client/core/events/EventManager.h"

namespace lumora {

void EventDispatcher::AddEventListener(EventName id, const EventListener& listener) {
    Listeners listeners = ListenersWithout(id, listener);
    // Returns before anything is stored, so a refused listener leaves the table as it was.
    if (!listeners.empty() && listeners.front().Arity() != listener.Arity()) return;
    listeners.push_back(listener);
    m_EventList[id] = std::make_shared<const Listeners>(std::move(listeners));
}

void EventDispatcher::RemoveEventListener(EventName id, const EventListener& listener) {
    Listeners listeners = ListenersWithout(id, listener);
    if (listeners.empty()) {
        // The id goes with its last listener, as `Dispatch` and the arity check read `front()`.
        m_EventList.erase(id);
    } else {
        m_EventList[id] = std::make_shared<const Listeners>(std::move(listeners));
    }
}

void EventDispatcher::Dispatch(EventName id, EventListener::Arguments arguments) const {
    // The copied pointer keeps this list alive if a listener changes the table. One removed
    // meanwhile is still called in this round. `at` relies on the caller's check that the id
    // exists.
    const std::shared_ptr<const Listeners> listeners = m_EventList.at(id);
    if (std::cmp_not_equal(listeners->front().Arity(), arguments.size())) return;
    for (const EventListener& listener : *listeners) listener(arguments);
}

EventDispatcher::Listeners EventDispatcher::ListenersWithout(EventName id,
                                                             const EventListener& listener) const {
    const auto found = m_EventList.find(id);
    Listeners listeners = found == m_EventList.end() ? Listeners() : *found->second;
    std::erase(listeners, listener);
    return listeners;
}

}  // namespace lumora
