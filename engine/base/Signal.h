#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// The listeners of a signal, whatever their arguments. The list is replaced, never changed, so an
/// emission walks the one that it began with.
class ListenerList {
public:
    struct Listener {
        virtual ~Listener() = default;
        const void* key = nullptr;
        bool connected = true;
    };
    using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Listener>>>;

    void Add(std::shared_ptr<Listener> listener);
    /// Removes the listeners that were added under `key`.
    void Remove(const void* key);
    void Clear();
    const Snapshot& Current() const { return listeners; }

private:
    Snapshot listeners;  ///< Null when empty.
};

/// Keeps a listener connected until it is reset or destroyed. It may outlive its signal.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<ListenerList> list, std::shared_ptr<ListenerList::Listener> listener);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();
    explicit operator bool() const { return listener && listener->connected; }

private:
    std::weak_ptr<ListenerList> list;
    std::shared_ptr<ListenerList::Listener> listener;
};

/// Calls its listeners in the order of connection. For one thread. A listener may connect, disconnect or
/// destroy the signal: one that is added is first called by the next emission, one that is removed is not
/// called again. Emitting allocates nothing.
template <class... Args>
class Signal {
public:
    using Function = std::function<void(Args...)>;

    struct Listener : ListenerList::Listener {
        Function function;
    };

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    /// Connects until the signal ends, or until `Disconnect(key)`.
    void Connect(Function function, const void* key = nullptr) {
        List()->Add(MakeListener(std::move(function), key));
    }

    /// Connects for as long as the result is kept.
    Subscription Subscribe(Function function) {
        auto listener = MakeListener(std::move(function), nullptr);
        listener->key = listener.get();
        List()->Add(listener);
        return {list, listener};
    }

    void Disconnect(const void* key) {
        if (list) list->Remove(key);
    }

    void Clear() {
        if (list) list->Clear();
    }

    bool IsEmpty() const { return !list || !list->Current(); }

    /// An exception from a listener skips the rest and reaches the caller.
    void Emit(const Args&... args) const {
        ForEach([&](const Function& function) { function(args...); });
    }

    /// Hands each listener to `call`, for an emitter that must guard them one by one.
    template <class Call>
    void ForEach(Call&& call) const {
        if (IsEmpty()) return;
        const ListenerList::Snapshot snapshot = list->Current();
        for (const auto& listener : *snapshot) {
            if (listener->connected) call(static_cast<const Listener&>(*listener).function);
        }
    }

    const std::shared_ptr<ListenerList>& List() {
        if (!list) list = std::make_shared<ListenerList>();
        return list;
    }

    static std::shared_ptr<Listener> MakeListener(Function function, const void* key) {
        auto listener = std::make_shared<Listener>();
        listener->function = std::move(function);
        listener->key = key;
        return listener;
    }

private:
    std::shared_ptr<ListenerList> list;
};

}  // namespace engine
