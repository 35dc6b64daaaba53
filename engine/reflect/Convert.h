/*
 * Chooses at compile time how a C++ type turns into a `Value` and back. `ToValue` and `FromValue`
 * strip or take the type and pass it to a `Convert` specialisation, whose `From` reads, `To`
 * writes and `shape` describes the type without converting anything. Containers, optionals and
 * pointers build on the `Convert` of what they contain, so they nest freely. A class that no
 * specialisation matches falls to the primary template and travels as a boxed record. The checks
 * that need no template are declared in `detail`.
 */
#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/Ref.h"
#include "engine/reflect/Type.h"

/// How C++ types travel as `Value`s:
///
/// - Booleans, numbers, enumerations and texts (which also carry bytes) travel as themselves. NaN and
///   numbers beyond an integer's width are refused; nil reads as the empty text.
/// - An `Object` travels as `Ref<T>` or `T*`, which take nil and destroyed objects as none, or as `T&`,
///   which refuses them.
/// - `std::optional<T>` is nil or a `T`. Sequences, sets and maps are copied to and from tables.
/// - Any other class is a record, copied when passed or returned by value, and may be given as a table of
///   its fields. `std::shared_ptr<T>` shares one instance instead.
/// - `ScriptFunction` and `std::function` take a script's function, `Value` takes anything, and
///   `const Type&` or `const Type*` takes a class or its name.
namespace engine {

namespace detail {

bool ToBool(const Value& value);
double ToNumber(const Value& value);
/// The low `bits` bits of a number that fits them, read as signed or as unsigned.
uint64_t ToIntegerBits(const Value& value, int bits);
int64_t ToEnumerator(const Value& value, const Type& type);
std::string ToText(const Value& value);
const Type* ToType(const Value& value);
/// Null for nil and for a destroyed object.
Object* ToObject(const Value& value, const Type& wanted);
std::shared_ptr<const ValueTable> ToTable(const Value& value);
// The result already points at the `wanted` part, so casting it from `void*` to that type is
// valid.
std::shared_ptr<void> Unbox(const Value& value, const Type& wanted);
[[noreturn]] void ThrowMismatch(std::string_view wanted, const Value& value);

template <class T>
concept MapLike = requires { typename T::mapped_type; };

template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;

// Texts and maps are ranges too and must be excluded, or they would match two specialisations.
// Sets do count as lists.
template <class T>
concept ListLike =
    std::ranges::range<T> && requires { typename T::value_type; } && !MapLike<T> && !TextLike<T>;

}  // namespace detail

/// The case of records. A class that should travel as something else specialises this.
template <class T>
struct Convert {
    static_assert(std::is_class_v<T>, "this type cannot be described");
    // The mark by which binding code tells records apart; the specialisations below leave it out.
    static constexpr bool isRecord = true;
    // Stores the address of the function `TypeOf<T>` without calling it, which keeps the shape
    // constant and lets types refer to one another.
    static constexpr ValueShape shape{ValueShape::Record, false, &TypeOf<T>};

    // The pointer from `Unbox` lasts until the copy is made, which matters when a table has just
    // been turned into a new instance.
    static T From(const Value& value) { return *static_cast<T*>(detail::Unbox(value, TypeOf<T>()).get()); }
    static Value To(T record) { return Boxed{&TypeOf<T>(), std::make_shared<T>(std::move(record))}; }
};

template <class T>
Value ToValue(T&& value) {
    return Convert<std::remove_cvref_t<T>>::To(std::forward<T>(value));
}

/// Throws when the value is of another kind.
template <class T>
T FromValue(const Value& value) {
    return Convert<T>::From(value);
}

template <>
struct Convert<Value> {
    static constexpr ValueShape shape{ValueShape::Any, true};
    static Value From(const Value& value) { return value; }
    static Value To(Value value) { return value; }
};

// Has no `From`, so a null can be handed to scripts but cannot be the type of a parameter.
template <>
struct Convert<std::nullptr_t> {
    static constexpr ValueShape shape{ValueShape::Any, true};
    static Value To(std::nullptr_t) { return {}; }
};

template <>
struct Convert<bool> {
    static constexpr ValueShape shape{ValueShape::Bool};
    static bool From(const Value& value) { return detail::ToBool(value); }
    static Value To(bool value) { return value; }
};

template <std::floating_point T>
struct Convert<T> {
    static constexpr ValueShape shape{ValueShape::Number};
    static T From(const Value& value) {
        const double* number = value.If<double>();
        // Ordinary numbers are taken at once. NaN fails the comparison with itself and goes to
        // `ToNumber`, which throws for it, as it does for other kinds.
        return static_cast<T>(number && *number == *number ? *number : detail::ToNumber(value));
    }
    static Value To(T value) { return static_cast<double>(value); }
};

template <std::integral T>
struct Convert<T> {
    static constexpr ValueShape shape{ValueShape::Integer};
    // The width comes from the type, and the cast keeps the low bits: -1 for a `uint8_t` becomes
    // 255, while 256 is refused.
    static T From(const Value& value) { return static_cast<T>(detail::ToIntegerBits(value, 8 * sizeof(T))); }
    static Value To(T value) {
        // A double holds whole numbers exactly only up to 2^53, so 8-byte integers keep all their
        // bits in a `WideInteger`, along with their sign.
        if constexpr (sizeof(T) == 8) return WideInteger{static_cast<uint64_t>(value), std::is_signed_v<T>};
        return static_cast<double>(value);
    }
};

template <class T>
    requires std::is_enum_v<T>
struct Convert<T> {
    static constexpr ValueShape shape{ValueShape::Enum, false, &TypeOf<T>};
    static T From(const Value& value) { return static_cast<T>(detail::ToEnumerator(value, TypeOf<T>())); }
    // Enumerators go out as numbers, though `From` accepts their names as well.
    static Value To(T value) { return static_cast<double>(static_cast<std::underlying_type_t<T>>(value)); }
};

// `nullptr_t` can convert to a `string_view` through `const char*`, but it stands for nil and has
// its own case above.
template <detail::TextLike T>
    requires(!std::is_null_pointer_v<T>)
struct Convert<T> {
    static constexpr ValueShape shape{ValueShape::Text};
    // Returns an owning string even where `T` is a `string_view`, so whoever calls this must keep
    // the string for as long as the view is used.
    static std::string From(const Value& value) { return detail::ToText(value); }
    static Value To(std::string_view value) { return std::string(value); }
};

template <class T>
struct Convert<std::optional<T>> {
    // Copies the inner shape and only sets its optional flag, so a described optional number still
    // reads as a number.
    static constexpr ValueShape shape{Convert<T>::shape.kind, true, Convert<T>::shape.type,
                                      Convert<T>::shape.element, Convert<T>::shape.key};
    static std::optional<T> From(const Value& value) {
        // Nil is tested first, which lets an `optional<std::string>` tell nil from the empty text;
        // `ToText` alone would merge them.
        return value.IsNone() ? std::nullopt : std::optional<T>(Convert<T>::From(value));
    }
    static Value To(const std::optional<T>& value) { return value ? ToValue(*value) : Value(); }
};

template <class T>
    requires std::is_base_of_v<Object, T>
struct Convert<T*> {
    using Plain = std::remove_const_t<T>;
    static constexpr ValueShape shape{ValueShape::Reference, true, &TypeOf<Plain>};

    // The cast is unchecked because `ToObject` has already compared the object's class with `T`.
    static T* From(const Value& value) { return static_cast<T*>(detail::ToObject(value, TypeOf<Plain>())); }
    // Only the id travels, so a script that holds the value does not keep the object alive.
    static Value To(const T* object) { return object ? Value(object->Id()) : Value(); }
};

template <class T>
    requires std::is_base_of_v<Object, T>
struct Convert<T> {
    static constexpr ValueShape shape{ValueShape::Reference, false, &TypeOf<T>};

    static T& From(const Value& value) {
        T* object = Convert<T*>::From(value);
        // The pointer conversion gives null for nil and for destroyed objects alike, and a
        // reference can stand for neither.
        if (!object) detail::ThrowMismatch("a " + TypeOf<T>().name, value);
        return *object;
    }
    static Value To(const T& object) { return object.Id(); }
};

template <class T>
struct Convert<Ref<T>> {
    static constexpr ValueShape shape{ValueShape::Reference, true, &TypeOf<T>};
    static Ref<T> From(const Value& value) { return Convert<T*>::From(value); }
    static Value To(const Ref<T>& ref) { return ref ? Value(ref.Id()) : Value(); }
};

template <>
struct Convert<const Type*> {
    static constexpr ValueShape shape{ValueShape::Class, true};
    static const Type* From(const Value& value) { return detail::ToType(value); }
    static Value To(const Type* type) { return type ? Value(*type) : Value(); }
};

template <>
struct Convert<Type> {
    static constexpr ValueShape shape{ValueShape::Class};
    static const Type& From(const Value& value) {
        // `ToType` answers nil with null, so nil has to be refused before the result is
        // dereferenced.
        if (value.IsNone()) detail::ThrowMismatch("a class", value);
        return *detail::ToType(value);
    }
    static Value To(const Type& type) { return type; }
};

template <class T>
struct Convert<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;
    static constexpr ValueShape shape{ValueShape::Shared, true, &TypeOf<Plain>};

    static std::shared_ptr<T> From(const Value& value) {
        // A boxed instance is shared with the script, whereas a table yields a new instance that
        // nobody else holds yet.
        return value.IsNone() ? nullptr : std::static_pointer_cast<T>(detail::Unbox(value, TypeOf<Plain>()));
    }
    static Value To(const std::shared_ptr<T>& shared) {
        if (!shared) return {};
        auto* instance = const_cast<Plain*>(shared.get());
        // Boxes a polymorphic instance under its actual class, so a script that gets a base
        // pointer still sees the derived members.
        if constexpr (std::is_polymorphic_v<T>) {
            const Type& actual = Type::For(typeid(*instance));
            // `dynamic_cast<void*>` gives the address of the complete object, which is where
            // `Unbox` starts its steps towards a base.
            if (actual.Is(TypeOf<Plain>())) return Boxed{&actual, {shared, dynamic_cast<void*>(instance)}};
        }
        // Reached when `T` is not polymorphic or the actual class is not known to derive from it;
        // the declared type is used then.
        return Boxed{&TypeOf<Plain>(), {shared, instance}};
    }
};

template <detail::ListLike T>
struct Convert<T> {
    using Item = std::remove_cv_t<typename T::value_type>;
    static constexpr ValueShape shape{ValueShape::List, false, nullptr, &Convert<Item>::shape};

    static T From(const Value& value) {
        const auto table = detail::ToTable(value);
        T list{};
        // `std::tuple_size` exists for `std::array`, whose length is fixed, so the item count must
        // match exactly: an array of four refuses three items.
        if constexpr (requires { std::tuple_size<T>::value; }) {
            if (table->items.size() != list.size()) {
                detail::ThrowMismatch("a list of " + std::to_string(list.size()), value);
            }
            for (size_t i = 0; i < list.size(); ++i) list[i] = Convert<Item>::From(table->items[i]);
        } else {
            // Inserting at the end suits vectors and sets alike. A set drops duplicates, so `{3,
            // 1, 3}` leaves 1 and 3. Named entries of the table are ignored.
            for (const Value& item : table->items) list.insert(list.end(), Convert<Item>::From(item));
        }
        return list;
    }
    static Value To(const T& list) {
        ValueTable table;
        for (const Item& item : list) table.items.push_back(ToValue(item));
        return table;
    }
};

template <detail::MapLike T>
struct Convert<T> {
    using Key = typename T::key_type;
    using Item = typename T::mapped_type;
    static constexpr ValueShape shape{ValueShape::Map, false, nullptr, &Convert<Item>::shape,
                                      &Convert<Key>::shape};

    static T From(const Value& value) {
        const auto table = detail::ToTable(value);
        T map;
        int position = 0;
        for (const Value& item : table->items) {
            // Items have no written key, so they get their position, counted from 1: `{"a", "b"}`
            // becomes 1 to "a" and 2 to "b".
            map.insert_or_assign(Convert<Key>::From(++position), Convert<Item>::From(item));
        }
        for (const auto& [key, item] : table->entries) {
            // Entries are read after the items and replace any that ended up with the same key,
            // for instance once both are converted to text.
            map.insert_or_assign(Convert<Key>::From(key), Convert<Item>::From(item));
        }
        return map;
    }
    static Value To(const T& map) {
        ValueTable table;
        // Every pair becomes an entry, even where the keys are 1, 2, 3; `items` stays empty.
        for (const auto& [key, item] : map) table.entries.emplace_back(ToValue(key), ToValue(item));
        return table;
    }
};

}  // namespace engine
