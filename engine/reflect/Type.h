#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/Value.h"

namespace engine {

class Json;

/// Who may reach a described member.
enum Access : unsigned {
    Stored = 1,    ///< Read from scene files and copied by cloning.
    Scripted = 2,  ///< Visible to the scripts.
    ReadOnly = 4,  ///< With `Scripted`: the scripts cannot assign it.
};

constexpr Access operator|(Access a, Access b) {
    return static_cast<Access>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// What a field, parameter or result holds.
struct ValueShape {
    enum Kind {
        Any,
        Bool,
        Integer,
        Number,
        Text,
        Enum,
        Reference,
        Record,
        Shared,
        List,
        Map,
        Function,
        Class
    };

    Kind kind = Any;
    bool nullable = false;                ///< Takes nil, and may be left out at the end of a call.
    Type& (*type)() = nullptr;            ///< Of an enumeration, a reference, a record or a shared instance.
    const ValueShape* element = nullptr;  ///< Of a list or a map.
    const ValueShape* key = nullptr;      ///< Of a map.

    enum class Fit { No, Converted, Exact };
    Fit FitOf(const Value& value) const;
};

/// A C++ function behind a uniform face. The instance, where there is one, is the first argument.
struct Callable {
    static constexpr size_t MaxParameters = 20;
    static constexpr size_t MaxResults = 8;

    /// Reads one argument for each parameter and writes one value for each result.
    void (*invoke)(const Callable& self, const Value* arguments, Value* results) = nullptr;
    alignas(void*) std::array<std::byte, 2 * sizeof(void*)> target{};  ///< A function or member pointer.
    std::span<const ValueShape* const> parameters;
    std::span<const ValueShape* const> results;
    std::vector<Value> defaults;  ///< For the last parameters.
    /// The same call without `Value`s, for a member of an `Object` whose other parameters are numbers and
    /// whose result, if any, a number or a boolean; otherwise null. It returns false, having done nothing,
    /// where `invoke` might refuse an argument (NaN, an integer out of range), so that the caller takes the
    /// general way and gets its error.
    bool (*invokeNumbers)(const Callable& self, Object& instance, const double* arguments,
                          double* result) = nullptr;

    explicit operator bool() const { return invoke != nullptr; }
    size_t RequiredCount() const;
    /// Checks the number of arguments and fills in those that are left out.
    void Call(std::span<const Value> arguments, Value* results) const;
};

/// A field, or a getter with or without a setter.
struct Property {
    std::string name;
    Access access = Scripted;
    bool isStatic = false;
    Callable get;
    Callable set;
    /// Assigns a field straight from one instance to another. Null for the other kinds.
    void (*assign)(const Property& self, const Value& from, const Value& to) = nullptr;

    const ValueShape& GetShape() const { return *get.results[0]; }
    Value Get(const Value& instance) const;
    void Set(const Value& instance, Value value) const;
};

struct Method {
    std::string name;
    bool scripted = true;
    bool isStatic = false;
    std::vector<Callable> overloads;

    /// The overload that the arguments fit best. Throws when there are several and they fit none.
    const Callable& Choose(std::span<const Value> arguments) const;
};

/// The description of a class or an enumeration, written with a `TypeBuilder`. It lives as long as the
/// process.
class Type {
public:
    std::string name;        ///< "Camera"
    std::string scriptName;  ///< "Engine.Camera"; empty when the scripts have no global for it.
    bool isRegistered = false;
    bool isEnum = false;
    bool takesUnnamedValues = false;  ///< Of an enumeration.
    const Type* base = nullptr;

    std::deque<Property> properties;
    std::deque<Method> methods;
    std::vector<std::pair<std::string, Value>> constants;
    /// The components that come onto an object before this one.
    std::vector<const Type*> requirements;

    // Each of these is null where the class cannot do it.
    std::unique_ptr<Object> (*makeObject)() = nullptr;
    std::shared_ptr<void> (*makeInstance)() = nullptr;
    void* (*toBase)(void*) = nullptr;
    bool (*equal)(const void*, const void*) = nullptr;
    std::function<bool(void*, const Json&)> read;

    /// The one description of a C++ type, empty until it is registered.
    static Type& For(const std::type_info& type);
    /// By full or bare name. Null when there is none.
    static const Type* Find(std::string_view name);
    /// In the order of registration.
    static const std::vector<const Type*>& All();

    /// Enters the type under a name such as "Engine.Camera". False when it was entered before.
    bool Register(std::string_view fullName, bool visibleToScripts);
    void AddOverload(std::string_view method, Callable overload, bool scripted, bool isStatic);

    bool Is(const Type& other) const;
    /// These also search the bases.
    const Property* FindProperty(std::string_view property) const;
    const Method* FindMethod(std::string_view method) const;
    /// The stored properties, those of the bases first.
    const std::vector<const Property*>& StoredProperties() const;

private:
    mutable std::vector<const Property*> storedProperties;
};

namespace detail {

template <class T>
Type& FindType();

}  // namespace detail

template <class T>
Type& TypeOf() {
    static Type& type = detail::FindType<T>();
    return type;
}

template <class T>
Type& detail::FindType() {
    Type& type = Type::For(typeid(T));
    if constexpr (std::is_base_of_v<Object, T> && !std::is_same_v<T, Object>) {
        using Family = std::conditional_t<std::is_same_v<T, typename T::Family>, Object, typename T::Family>;
        if (!type.base) type.base = &TypeOf<Family>();
    }
    return type;
}

}  // namespace engine
