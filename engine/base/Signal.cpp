#include "engine/base/Signal.h"

namespace engine {

void ListenerList::Add(std::shared_ptr<Listener> listener) {
    auto next = listeners ? *listeners : std::vector<std::shared_ptr<Listener>>();
    next.push_back(std::move(listener));
    listeners = std::make_shared<const decltype(next)>(std::move(next));
}

void ListenerList::Remove(const void* key) {
    if (!listeners) return;
    std::vector<std::shared_ptr<Listener>> kept;
    for (const auto& listener : *listeners) {
        listener->connected = listener->key != key;
        if (listener->connected) kept.push_back(listener);
    }
    listeners = kept.empty() ? nullptr : std::make_shared<const decltype(kept)>(std::move(kept));
}

void ListenerList::Clear() {
    const Snapshot removed = std::exchange(listeners, nullptr);
    if (!removed) return;
    for (const auto& listener : *removed) listener->connected = false;
}

Subscription::Subscription(std::weak_ptr<ListenerList> list, std::shared_ptr<ListenerList::Listener> listener)
    : list(std::move(list)), listener(std::move(listener)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        list = std::move(other.list);
        listener = std::move(other.listener);
    }
    return *this;
}

void Subscription::Reset() {
    const auto leaving = std::move(listener);
    if (!leaving) return;
    leaving->connected = false;
    if (const auto owner = list.lock()) owner->Remove(leaving->key);
}

}  // namespace engine
