#pragma once

#include "engine/base/Signal.h"
#include "engine/reflect/ScriptFunction.h"

namespace engine {

/// A signal as the scripts see it: `button.onClick:Add(f)`. It does nothing once the signal is gone.
class ScriptEvent {
public:
    static void Describe(TypeBuilder<ScriptEvent>& type);

    template <class... Args>
    explicit ScriptEvent(Signal<Args...>& signal)
        : listeners(signal.List()), makeListener(&MakeListener<Args...>) {}

    void Add(const ScriptFunction& function) const;
    void Remove(const ScriptFunction& function) const;
    /// Also removes the listeners that C++ code connected.
    void Clear() const;

private:
    template <class... Args>
    static std::shared_ptr<ListenerList::Listener> MakeListener(const ScriptFunction& function) {
        const auto call = [function](Args... arguments) { function(arguments...); };
        return Signal<Args...>::MakeListener(call, function.Identity());
    }

    std::weak_ptr<ListenerList> listeners;
    std::shared_ptr<ListenerList::Listener> (*makeListener)(const ScriptFunction&);
};

}  // namespace engine
