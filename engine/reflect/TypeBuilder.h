#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/reflect/Bind.h"

namespace engine {

/// Writes the one description of a class, from which come its script binding, its loading from scene
/// files, its cloning, its messages and its entry in the script reference. Convert.h tells which C++ types
/// a member may have. Include this in the source that holds `Describe`; a header needs only Object.h.
///
/// Wherever a member function is asked for, a lambda without captures does as well, with the instance as
/// its first parameter. That is also the way to pick one C++ overload.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : type(type) {}

    /// Names the described class that `T` derives from. Not needed when that is `Object`, `Component` or
    /// `Asset` itself.
    template <class Parent>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<Parent, T>);
        type.base = &TypeOf<Parent>();
        type.toBase = [](void* instance) -> void* { return static_cast<Parent*>(static_cast<T*>(instance)); };
        return *this;
    }

    /// For a component: an object that lacks a `Needed` gets one first.
    template <class Needed>
    TypeBuilder& Requires() {
        type.requirements.push_back(&TypeOf<Needed>());
        return *this;
    }

    /// A script that reads a record or a list gets a copy, and assigns it back to change the field.
    template <class F, class Owner>
    TypeBuilder& Field(std::string_view name, F Owner::* member, Access access) {
        using Accessor = detail::FieldAccess<T, F>;
        const typename Accessor::Pointer field = member;
        engine::Property& property = Add(name, access, false);
        property.get = detail::MakeCallable(field, &Accessor::Get, detail::shapesOf<T>, detail::shapesOf<F>);
        if constexpr (!std::is_const_v<F>) {
            property.set =
                detail::MakeCallable(field, &Accessor::Set, detail::shapesOf<T, F>, detail::shapesOf<>);
            property.assign = &Accessor::Assign;
        }
        return *this;
    }

    template <class F>
    TypeBuilder& StaticField(std::string_view name, F* field, Access access = Scripted) {
        using Accessor = detail::StaticAccess<F>;
        engine::Property& property = Add(name, access, true);
        property.get = detail::MakeCallable(field, &Accessor::Get, detail::shapesOf<>, detail::shapesOf<F>);
        if constexpr (!std::is_const_v<F>) {
            property.set =
                detail::MakeCallable(field, &Accessor::Set, detail::shapesOf<F>, detail::shapesOf<>);
        }
        return *this;
    }

    template <class Getter>
    TypeBuilder& Property(std::string_view name, Getter getter) {
        Add(name, Scripted, false).get = detail::Bind<T, false>(getter);
        return *this;
    }

    /// The setter of a stored property runs before the component's `OnCreate`, in the order described.
    template <class Getter, class Setter>
    TypeBuilder& Property(std::string_view name, Getter getter, Setter setter, Access access = Scripted) {
        engine::Property& property = Add(name, access, false);
        property.get = detail::Bind<T, false>(getter);
        property.set = detail::Bind<T, false>(setter);
        return *this;
    }

    template <class Getter>
    TypeBuilder& StaticProperty(std::string_view name, Getter getter) {
        Add(name, Scripted, true).get = detail::Bind<T, true>(getter);
        return *this;
    }

    template <class Getter, class Setter>
    TypeBuilder& StaticProperty(std::string_view name, Getter getter, Setter setter) {
        StaticProperty(name, getter);
        type.properties.back().set = detail::Bind<T, true>(setter);
        return *this;
    }

    /// A `Signal` member, to which the scripts `Add` and from which they `Remove` functions.
    template <class S, class Owner>
    TypeBuilder& Event(std::string_view name, S Owner::* member) {
        using Accessor = detail::FieldAccess<T, S>;
        Add(name, Scripted, false).get =
            detail::MakeCallable(typename Accessor::Pointer(member), &Accessor::GetEvent, detail::shapesOf<T>,
                                 detail::shapesOf<ScriptEvent>);
        return *this;
    }

    template <class S>
    TypeBuilder& StaticEvent(std::string_view name, S* signal) {
        Add(name, Scripted, true).get = detail::MakeCallable(
            signal, &detail::StaticAccess<S>::GetEvent, detail::shapesOf<>, detail::shapesOf<ScriptEvent>);
        return *this;
    }

    template <class V>
    TypeBuilder& Constant(std::string_view name, const V& value) {
        type.constants.emplace_back(name, ToValue(value));
        return *this;
    }

    /// A method for the scripts and for messages. A name that is given again adds an overload.
    /// `defaults` are those of the last parameters. A returned pair or tuple is several results, and a
    /// non-const reference to a number, a text or a `Ref` is a further one that the caller leaves out.
    /// The names "operator+", "operator-", "operator*", "operator/", "negate" and "ToString" also serve
    /// the scripts' operators.
    template <class Function>
    TypeBuilder& Method(std::string_view name, Function function,
                        std::initializer_list<Value> defaults = {}) {
        return AddOverload(name, detail::Bind<T, false>(function), defaults, false);
    }

    /// A record that a static function returns by non-const reference or by pointer is shared with the
    /// scripts, not copied, so it must live as long as the process, as a singleton does.
    template <class Function>
    TypeBuilder& StaticMethod(std::string_view name, Function function,
                              std::initializer_list<Value> defaults = {}) {
        return AddOverload(name, detail::Bind<T, true>(function), defaults, true);
    }

    /// A method that messages reach and the scripts do not.
    template <class Function>
    TypeBuilder& Message(std::string_view name, Function function) {
        type.AddOverload(name, detail::Bind<T, false>(function), false, false);
        return *this;
    }

    /// The scripts' `New`.
    template <class... Args>
    TypeBuilder& Constructor(std::initializer_list<Value> defaults = {}) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return StaticMethod("New", [](Args... args) { return Create<T>(args...); }, defaults);
        } else {
            return StaticMethod("New", [](Args... args) { return std::make_shared<T>(args...); }, defaults);
        }
    }

    /// Gives a record a further form in files. `reader` returns false for what is not in that form.
    TypeBuilder& Reader(bool (*reader)(T&, const Json&)) {
        type.read = [reader](void* instance, const Json& json) {
            return reader(*static_cast<T*>(instance), json);
        };
        return *this;
    }

private:
    engine::Property& Add(std::string_view name, Access access, bool isStatic) {
        return type.properties.emplace_back(std::string(name), access, isStatic);
    }

    TypeBuilder& AddOverload(std::string_view name, Callable callable, std::initializer_list<Value> defaults,
                             bool isStatic) {
        callable.defaults = defaults;
        type.AddOverload(name, std::move(callable), true, isStatic);
        return *this;
    }

    Type& type;
};

namespace detail {

template <class T>
void RegisterClass(std::string_view name, bool visibleToScripts, void (*describe)(TypeBuilder<T>&)) {
    Type& type = TypeOf<T>();
    if (!type.Register(name, visibleToScripts)) return;
    if constexpr (std::is_base_of_v<Object, T>) {
        if constexpr (std::is_default_constructible_v<T>) {
            type.makeObject = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
    } else {
        if constexpr (std::is_default_constructible_v<T>) {
            type.makeInstance = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
        if constexpr (std::equality_comparable<T>) {
            type.equal = [](const void* a, const void* b) {
                return *static_cast<const T*>(a) == *static_cast<const T*>(b);
            };
        }
    }
    TypeBuilder<T> builder(type);
    describe(builder);
}

}  // namespace detail

/// Registers a class under its name for the scripts: "Engine.Camera", or "CameraShake" for a global.
/// Scene files use the bare name. A second call does nothing.
template <class T>
void RegisterType(std::string_view name,
                  std::type_identity_t<void (*)(TypeBuilder<T>&)> describe = &T::Describe) {
    detail::RegisterClass<T>(name, true, describe);
}

/// Registers a class for which the scripts get no global.
template <class T>
void RegisterHiddenType(std::string_view name,
                        std::type_identity_t<void (*)(TypeBuilder<T>&)> describe = &T::Describe) {
    detail::RegisterClass<T>(name, false, describe);
}

enum class UnnamedValues { Refused, Taken };

/// Names an enumeration's values for the scripts and for files. One that is not registered takes any number.
template <class E>
void RegisterEnum(std::string_view name, std::initializer_list<std::pair<std::string_view, E>> values,
                  UnnamedValues unnamed = UnnamedValues::Refused) {
    Type& type = TypeOf<E>();
    if (!type.Register(name, true)) return;
    type.isEnum = true;
    type.takesUnnamedValues = unnamed == UnnamedValues::Taken;
    for (const auto& [valueName, value] : values) type.constants.emplace_back(valueName, ToValue(value));
}

}  // namespace engine
