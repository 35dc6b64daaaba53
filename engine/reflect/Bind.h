/*
 * Wraps pointers to functions, methods, fields and variables in a `Callable`, one plain type
 * whatever it calls. The pointer's bytes go into `Callable::target`, and a static function
 * instantiated for the exact signature copies them out again, so the two must stay a pair. In a
 * call through `Signature`, each `Value` becomes an `Argument` that holds it until the target has
 * run, then the result and after it the output parameters are written to `out`. `NumberCall` adds
 * a shorter way for methods of objects that deal in plain numbers, without any `Value`.
 */
#pragma once

#include <cstring>
#include <functional>
#include <limits>
#include <tuple>

#include "engine/reflect/ScriptEvent.h"

/// Turns function and member pointers into `Callable`s. Only `TypeBuilder` needs this.
namespace engine::detail {

template <class T>
concept Record = requires { Convert<T>::isRecord; };

template <class T>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

// A pair counts as a tuple too, so either one is spread over several results instead of travelling
// as one value.
template <class T>
inline constexpr bool IsTuple = false;
template <class... T>
inline constexpr bool IsTuple<std::tuple<T...>> = true;
template <class A, class B>
inline constexpr bool IsTuple<std::pair<A, B>> = true;

// A parameter that the function fills instead of reading: `float&` is one, `const float&` and
// `float` are not. It takes no argument from the caller and comes back as an extra result.
template <class P, class T = std::remove_reference_t<P>>
concept Output = std::is_lvalue_reference_v<P> && !std::is_const_v<T> &&
                 (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || IsRef<T>);

template <class P, class T = std::remove_cvref_t<P>>
concept RecordPointer = std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>> &&
                        Record<std::remove_cv_t<std::remove_pointer_t<T>>>;

template <class P>
constexpr const ValueShape* ShapeOf() {
    using T = std::remove_cvref_t<P>;
    // A raw record pointer has no conversion of its own, so it borrows the shape of a
    // `shared_ptr`, which may be nil.
    if constexpr (RecordPointer<T>) {
        return &Convert<std::shared_ptr<std::remove_pointer_t<T>>>::shape;
    } else {
        return &Convert<T>::shape;
    }
}

/// Holds one converted argument for the length of a call.
template <class P, class T = std::remove_cvref_t<P>>
struct Argument {
    using Held = decltype(Convert<T>::From(std::declval<const Value&>()));

    explicit Argument(const Value& value) : held(Convert<T>::From(value)) {}
    // Gives an rvalue for a held value, so the callee may move from it, and an lvalue where `Held`
    // is itself a reference, as for an `Object`.
    Held&& Get() { return static_cast<Held&&>(held); }

    Held held;
};

// Hands out the boxed instance itself, not a copy, so a method that changes its record changes
// what the script holds. Holding the pointer keeps the instance alive until the call ends.
template <class P, class T>
    requires(!std::is_pointer_v<T> && Record<T>)
struct Argument<P, T> {
    explicit Argument(const Value& value) : held(Unbox(value, TypeOf<T>())) {}
    T& Get() { return *static_cast<T*>(held.get()); }

    std::shared_ptr<void> held;
};

// Nil arrives as a null pointer. The instance is only held for the call, so a callee that stores
// the raw pointer does not keep it alive.
template <class P, RecordPointer T>
struct Argument<P, T> {
    using Shared = std::shared_ptr<std::remove_pointer_t<T>>;

    explicit Argument(const Value& value) : held(Convert<Shared>::From(value)) {}
    T Get() { return held.get(); }

    Shared held;
};

// A span owns nothing, so the converted items sit in a vector here, and the span is valid no
// longer than this argument.
template <class P, class T>
struct Argument<P, std::span<const T>> {
    explicit Argument(const Value& value) : held(Convert<std::vector<T>>::From(value)) {}
    std::span<const T> Get() { return held; }

    std::vector<T> held;
};

// The incoming value is ignored: the callee starts from a zero, empty text or empty `Ref`, and
// `WriteOutput` reads what it left there.
template <Output P, class T>
struct Argument<P, T> {
    explicit Argument(const Value&) {}
    T& Get() { return held; }

    T held{};
};

/// Lets the scripts share an instance that lives as long as the process.
template <class T>
Value Lend(T* instance) {
    // The aliasing constructor with an empty owner gives a pointer that is not null yet owns
    // nothing, so dropping the last `Value` does not delete the instance.
    return ToValue(std::shared_ptr<T>(std::shared_ptr<T>(), instance));
}

// `out` is a reference that moves on with each value written, so the output parameters land right
// behind the result. A static function that returns `T&` lends its record; a `const T&`, or any
// record reference from a method, is copied.
template <bool IsStatic, class R>
void WriteResult(R&& result, Value*& out) {
    using T = std::remove_cvref_t<R>;
    if constexpr (IsTuple<T>) {
        std::apply([&](auto&... parts) { ((*out++ = ToValue(parts)), ...); }, result);
    } else if constexpr (RecordPointer<T>) {
        static_assert(IsStatic, "only a static function may lend a record; return a copy or a shared_ptr");
        *out++ = result ? Lend(result) : Value();
    } else if constexpr (IsStatic && std::is_same_v<R, T&> && Record<T>) {
        *out++ = Lend(&result);
    } else {
        *out++ = ToValue(std::forward<R>(result));
    }
}

// Filled during constant evaluation, where going past the array's end fails to compile, so `Add`
// needs no check of its own.
struct ShapeList {
    std::array<const ValueShape*, Callable::MaxParameters> shapes{};
    size_t count = 0;

    template <class T>
    constexpr void Add() {
        // A `std::tuple<float, bool>` adds two shapes, matching the two values that `WriteResult`
        // writes for it.
        if constexpr (IsTuple<std::remove_cvref_t<T>>) {
            using Tuple = std::remove_cvref_t<T>;
            [&]<size_t... I>(std::index_sequence<I...>) {
                (Add<std::tuple_element_t<I, Tuple>>(), ...);
            }(std::make_index_sequence<std::tuple_size_v<Tuple>>());
        } else if constexpr (!std::is_void_v<T>) {
            shapes[count++] = ShapeOf<T>();
        }
    }
    // The span points into this list, and a `Callable` keeps it, so the list must have static
    // storage, as those in `Signature` and `shapesOf` do.
    constexpr std::span<const ValueShape* const> View() const { return {shapes.data(), count}; }
};

// `Target` must be the very type that `MakeCallable` stored, as the bytes carry no type. They are
// copied because a member pointer cannot be cast to `void*`.
template <class Target>
Target TargetOf(const Callable& callable) {
    Target target;
    std::memcpy(&target, callable.target.data(), sizeof target);
    return target;
}

template <class Target>
Callable MakeCallable(Target target, decltype(Callable::invoke) invoke, const ShapeList& parameters,
                      const ShapeList& results) {
    static_assert(sizeof target <= sizeof Callable::target);
    Callable callable{invoke, {}, parameters.View(), results.View()};
    std::memcpy(callable.target.data(), &target, sizeof target);
    return callable;
}

// `P` includes the instance of a method as its first type. For example, `bool F(int a, float& b)`
// has one parameter, the integer, and two results, the boolean and then the number.
template <class Target, bool IsStatic, class R, class... P>
struct Signature {
    static constexpr ShapeList parameters = [] {
        ShapeList list;
        ((Output<P> ? void() : list.Add<P>()), ...);
        return list;
    }();
    static constexpr ShapeList results = [] {
        ShapeList list;
        list.Add<R>();
        ((Output<P> ? list.Add<P>() : void()), ...);
        return list;
    }();
    // `Run` writes through `out` without counting, so the limit is enforced here.
    static_assert(results.count <= Callable::MaxResults);

    // `std::invoke` covers both free functions and method pointers, where the first held argument
    // is the instance. Results are written only after the target returns, so one that throws
    // leaves `out` untouched.
    template <class... Held>
    static void Run(Target target, [[maybe_unused]] Value* out, Held&&... held) {
        if constexpr (std::is_void_v<R>) {
            std::invoke(target, held.Get()...);
        } else {
            WriteResult<IsStatic>(std::invoke(target, held.Get()...), out);
        }
        (WriteOutput<P>(held, out), ...);
    }

    template <class Parameter, class Held>
    static void WriteOutput([[maybe_unused]] Held& held, [[maybe_unused]] Value*& out) {
        if constexpr (Output<Parameter>) *out++ = ToValue(held.Get());
    }

    /// Braces convert the arguments from left to right, which lets `next` walk them.
    struct InOrder {
        InOrder(Target target, Value* out, Argument<P>&&... held) { Run(target, out, held...); }
    };

    static void Invoke(const Callable& callable, [[maybe_unused]] const Value* next, Value* out) {
        // An output parameter is handed the current value without stepping past it. With `(int a,
        // float& b, int c)`, `a` reads `next[0]`, `b` ignores what it is given, and `c` reads
        // `next[1]`. An ordinary call would leave the order of these steps open.
        InOrder{TargetOf<Target>(callable), out, Argument<P>(Output<P> ? *next : *next++)...};
    }

    static Callable Bind(Target target) { return MakeCallable(target, &Invoke, parameters, results); }
};

// Booleans are excluded because `ToBool` refuses numbers, and this path must not accept what the
// other refuses.
template <class P, class T = std::remove_cvref_t<P>>
concept NumberParameter = !Output<P> && std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// 64-bit integers are left out, as they travel as `WideInteger`s.
template <class R>
concept NumberResult = std::is_void_v<R> || std::is_floating_point_v<R> || std::is_same_v<R, bool> ||
                       (std::is_integral_v<R> && sizeof(R) < 8);

/// A number as `Convert<T>::From` reads it. False where it might refuse it; the bounds of an integer are
/// a little narrower than those that `ToIntegerBits` allows.
template <class T>
bool TakeNumber(double number, T& taken) {
    if constexpr (std::is_floating_point_v<T>) {
        taken = static_cast<T>(number);
        // False only for NaN, which `ToNumber` refuses as well.
        return number == number;
    } else {
        // For one byte the range is -128 up to but not including 256, whether signed or not. So
        // -128.5 is refused here, though `ToIntegerBits` would cut it to -128 first.
        constexpr auto low = static_cast<double>(std::numeric_limits<std::make_signed_t<T>>::min());
        constexpr double high =
            sizeof(T) == 8 ? -low
                           : static_cast<double>(std::numeric_limits<std::make_unsigned_t<T>>::max()) + 1;
        if (!(number >= low && number < high)) return false;
        // The step through `int64_t` gives negative numbers a defined result: -1 becomes 255 in a
        // `uint8_t`, while casting a negative double straight to an unsigned type is undefined.
        taken = static_cast<T>(static_cast<int64_t>(number));
        return true;
    }
}

/// Makes `Callable::invokeNumbers` where it applies. `Instance` is the first parameter, which the caller
/// has checked to be a `Self`.
template <class Self, class Target, class R, class... P>
struct NumberCall {
    // Null means that there is no number path, and calls have to go through `invoke`.
    static constexpr decltype(Callable::invokeNumbers) invoker = nullptr;
};

template <class Self, class Target, class R, class Instance, class... P>
    requires(std::is_lvalue_reference_v<Instance> &&
             std::is_base_of_v<Object, std::remove_cvref_t<Instance>> &&
             std::is_base_of_v<std::remove_cvref_t<Instance>, Self> && NumberResult<R> &&
             (NumberParameter<P> && ...))
struct NumberCall<Self, Target, R, Instance, P...> {
    // `numbers` holds one entry per parameter after the instance. For a void method `result` is
    // left as it was.
    static bool Invoke(const Callable& callable, Object& instance, const double* numbers, double* result) {
        return [&]<size_t... I>(std::index_sequence<I...>) {
            std::tuple<std::remove_cvref_t<P>...> taken;
            // All numbers are checked before the target runs, so false means that nothing has
            // happened and the call can still be made through `invoke`.
            if (!(TakeNumber(numbers[I], std::get<I>(taken)) && ...)) return false;
            Instance self = static_cast<Instance>(instance);
            if constexpr (std::is_void_v<R>) {
                std::invoke(TargetOf<Target>(callable), self, std::get<I>(taken)...);
            } else {
                *result =
                    static_cast<double>(std::invoke(TargetOf<Target>(callable), self, std::get<I>(taken)...));
            }
            return true;
        }(std::index_sequence_for<P...>());
    }

    static constexpr decltype(Callable::invokeNumbers) invoker = &Invoke;
};

template <class Self, class Target, class R, class... P>
Callable BindMember(Target target) {
    Callable callable = Signature<Target, false, R, P...>::Bind(target);
    callable.invokeNumbers = NumberCall<Self, Target, R, P...>::invoker;
    return callable;
}

// A non-static free function takes the instance as its own first parameter, which is how a lambda
// can serve as a method.
template <class Self, bool IsStatic, class R, class... P>
Callable Bind(R (*function)(P...)) {
    if constexpr (IsStatic) {
        return Signature<decltype(function), true, R, P...>::Bind(function);
    } else {
        return BindMember<Self, decltype(function), R, P...>(function);
    }
}

// The instance is taken as `Self`, not `Owner`, so a method inherited from a base works without
// that base being described.
template <class Self, bool IsStatic, class R, class Owner, class... P>
Callable Bind(R (Owner::*method)(P...)) {
    return BindMember<Self, decltype(method), R, Self&, P...>(method);
}

template <class Self, bool IsStatic, class R, class Owner, class... P>
Callable Bind(R (Owner::*method)(P...) const) {
    return BindMember<Self, decltype(method), R, Self&, P...>(method);
}

template <class Self, bool IsStatic, class Lambda>
    requires std::is_class_v<Lambda>
Callable Bind(Lambda lambda) {
    // The plus turns the lambda into a function pointer, which only works without captures; a
    // `Callable` has room for a pointer, not for captured state.
    return Bind<Self, IsStatic>(+lambda);
}

template <class... T>
inline constexpr ShapeList shapesOf = [] {
    ShapeList list;
    (list.Add<T>(), ...);
    return list;
}();

template <class Self, class F>
struct FieldAccess {
    using Pointer = F Self::*;
    using Plain = std::remove_const_t<F>;

    // `arguments[0]` is the instance. Its `Argument` is a temporary that lasts until the end of
    // the statement, by which time the field has been converted.
    static void Get(const Callable& callable, const Value* arguments, Value* out) {
        *out = ToValue(Argument<Self&>(arguments[0]).Get().*TargetOf<Pointer>(callable));
    }
    static void Set(const Callable& callable, const Value* arguments, Value*) {
        Argument<Self&>(arguments[0]).Get().*TargetOf<Pointer>(callable) = Convert<F>::From(arguments[1]);
    }
    // Copies the field directly, with no `Value` between. It takes the member pointer from
    // `property.get`, so that callable must have been made for the same `Self` and `F`.
    static void Assign(const Property& property, const Value& from, const Value& to) {
        const auto field = TargetOf<Pointer>(property.get);
        Argument<Self&>(to).Get().*field = Argument<Self&>(from).Get().*field;
    }
    static void GetEvent(const Callable& callable, const Value* arguments, Value* out) {
        *out = ToValue(ScriptEvent(Argument<Self&>(arguments[0]).Get().*TargetOf<Pointer>(callable)));
    }
};

// There is no instance here, so the target is a plain pointer and a new value is `arguments[0]`,
// not `arguments[1]`.
template <class F>
struct StaticAccess {
    static void Get(const Callable& callable, const Value*, Value* out) {
        *out = ToValue(*TargetOf<F*>(callable));
    }
    static void Set(const Callable& callable, const Value* arguments, Value*) {
        *TargetOf<F*>(callable) = Convert<F>::From(arguments[0]);
    }
    static void GetEvent(const Callable& callable, const Value*, Value* out) {
        *out = ToValue(ScriptEvent(*TargetOf<F*>(callable)));
    }
};

}  // namespace engine::detail
