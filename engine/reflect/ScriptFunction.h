#pragma once

#include <array>
#include <functional>

#include "engine/reflect/Convert.h"

namespace engine {

/// A handle to a function of the scripts. An empty one, or one whose script state is gone, is inert: it
/// reads as false, and calling it does nothing. Main thread only, also for its destruction.
class ScriptFunction {
public:
    ScriptFunction() = default;
    ScriptFunction(std::nullptr_t) {}
    /// Throws unless the value is a function or nil.
    explicit ScriptFunction(const Value& value);

    explicit operator bool() const { return function && function->IsAlive(); }
    void Reset() { function.reset(); }

    /// A protected call that gives the first result. An error in the script is thrown as `ScriptError`.
    /// The function may release or replace this handle while it runs.
    template <class... Args>
    Value operator()(Args&&... arguments) const {
        if (!*this) return {};
        return Call(std::array<Value, sizeof...(Args)>{ToValue(std::forward<Args>(arguments))...});
    }
    Value Call(std::span<const Value> arguments) const;

    Value AsValue() const { return function; }
    const void* Identity() const { return function ? function->Identity() : nullptr; }
    bool operator==(const ScriptFunction& other) const { return Identity() == other.Identity(); }

private:
    std::shared_ptr<ScriptValue> function;
};

template <>
struct Convert<ScriptFunction> {
    static constexpr ValueShape shape{ValueShape::Function, true};
    static ScriptFunction From(const Value& value) { return ScriptFunction(value); }
    static Value To(const ScriptFunction& function) { return function.AsValue(); }
};

template <class Result, class... Args>
struct Convert<std::function<Result(Args...)>> {
    static constexpr ValueShape shape{ValueShape::Function, true};

    struct Caller {
        ScriptFunction function;

        Result operator()(Args... arguments) const {
            [[maybe_unused]] const Value result = function(arguments...);
            if constexpr (!std::is_void_v<Result>)
                return result.IsNone() ? Result() : FromValue<Result>(result);
        }
    };

    static std::function<Result(Args...)> From(const Value& value) {
        if (value.IsNone()) return nullptr;
        return Caller{ScriptFunction(value)};
    }
    /// A C++ function reads as nil.
    static Value To(const std::function<Result(Args...)>& function) {
        const Caller* caller = function.template target<Caller>();
        return caller ? caller->function.AsValue() : Value();
    }
};

}  // namespace engine
