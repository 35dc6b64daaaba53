#pragma once

#include <functional>
#include <span>
#include <utility>

#include "engine/reflect/Convert.h"

namespace lumora {

/// Something that the event table calls with a fixed number of arguments. Two listeners are equal when they
/// have the same function and the same bound object.
class EventListener {
public:
    using Arguments = std::span<const engine::Value>;

    static constexpr int HighestArity = 3;

    template <class... Args>
    EventListener(void (*function)(Args...))
        : EventListener(sizeof...(Args), Typed<decltype(function), Args...>{function}) {}

    /// The object must outlive its place in the table.
    template <class T, class... Args>
    EventListener(T& object, void (T::*method)(Args...))
        : EventListener(sizeof...(Args), Typed<Bound<T, decltype(method)>, Args...>{{&object, method}}) {}

    /// `target` is called with `Arguments` and compared with `==`.
    template <class Target>
    EventListener(int arity, Target target) : arity(arity), call(std::move(target)), same(&Same<Target>) {}

    int Arity() const { return arity; }
    void operator()(Arguments arguments) const { call(arguments); }
    bool operator==(const EventListener& other) const { return same(call, other.call); }

private:
    using Call = std::function<void(Arguments)>;

    template <class T, class Method>
    struct Bound {
        T* object;
        Method method;

        void operator()(auto&&... arguments) const { (object->*method)(arguments...); }
        bool operator==(const Bound&) const = default;
    };

    template <class Function, class... Args>
    struct Typed {
        static_assert(sizeof...(Args) <= HighestArity);

        Function function;

        void operator()(Arguments arguments) const { Unpack(arguments, std::index_sequence_for<Args...>()); }
        bool operator==(const Typed&) const = default;

        template <std::size_t... I>
        void Unpack([[maybe_unused]] Arguments arguments, std::index_sequence<I...>) const {
            function(engine::Convert<std::remove_cvref_t<Args>>::From(arguments[I])...);
        }
    };

    template <class Target>
    static bool Same(const Call& own, const Call& other) {
        const Target* otherTarget = other.target<Target>();
        return otherTarget && *otherTarget == *own.target<Target>();
    }

    int arity;
    Call call;
    bool (*same)(const Call&, const Call&);
};

}  // namespace lumora
