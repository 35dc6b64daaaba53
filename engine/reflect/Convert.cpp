/*
 * Holds the checks behind the `Convert` templates, kept free of templates themselves. Each
 * function tests which kind a `Value` holds and either returns the C++ form or throws an `Error`
 * that names what was wanted. Integers of every width pass through `ToWideInteger`, and records
 * through `Unbox`, which returns a boxed instance or has `BuildRecord` make one from a table.
 * Since setting a field converts its value in turn, nested tables lead back into `BuildRecord`.
 */
#include "engine/reflect/Convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Error.h"

namespace engine::detail {
namespace {

/// Deep enough for any record; a script's table that holds itself ends here.
constexpr int MaxRecordDepth = 32;

template <class Integer>
std::optional<WideInteger> ParseAs(std::string_view text) {
    Integer number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number: "12a", " 12" and the empty text fail, as does one too
    // large for the type.
    if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return WideInteger{static_cast<uint64_t>(number), std::is_signed_v<Integer>};
}

WideInteger ToWideInteger(const Value& value) {
    if (const auto* wide = value.If<WideInteger>()) return *wide;
    if (const auto* text = value.If<std::string>()) {
        // The sign picks the type, so that texts cover everything from the lowest `int64_t` to the
        // highest `uint64_t`.
        const auto parsed = text->starts_with('-') ? ParseAs<int64_t>(*text) : ParseAs<uint64_t>(*text);
        if (!parsed) ThrowMismatch("a whole number", value);
        return *parsed;
    }
    const double number = ToNumber(value);
    // Casting a double outside these bounds would be undefined. Fractions are cut off afterwards,
    // so 2.7 gives 2.
    if (number < -0x1p63 || number >= 0x1p64) throw Error("{} is out of range", number);
    if (number < 0) return {static_cast<uint64_t>(static_cast<int64_t>(number)), true};
    return {static_cast<uint64_t>(number), false};
}

void SetField(const Value& record, const Property& property, const Value& value) {
    try {
        property.Set(record, value);
    } catch (const Error& error) {
        // Each level puts its field's name in front, so a fault in a nested table reads like a
        // path: "center: x: expected a number, got ...".
        throw Error("{}: {}", property.name, error.what());
    }
}

/// The table's items fill the stored fields in order, and its entries the fields that they name.
std::shared_ptr<void> BuildRecord(const ValueTable& table, const Type& type) {
    static int depth = 0;
    if (depth >= MaxRecordDepth) throw Error("the table is nested too deeply");
    // A scope guard: the deleter lowers the count on every way out, exceptions included. It comes
    // after the check, so a refused level is never counted.
    const std::unique_ptr<int, void (*)(int*)> nesting(&++depth, [](int* level) { --*level; });

    const Boxed box{&type, type.makeInstance()};
    const auto& fields = type.StoredProperties();
    // Fewer items than fields are fine; the rest keep what `makeInstance` gave them.
    if (table.items.size() > fields.size()) throw Error("a {} has {} fields", type.name, fields.size());
    for (size_t i = 0; i < table.items.size(); ++i) SetField(box, *fields[i], table.items[i]);
    // Entries come after the items and win over them: `{1, 2, x = 5}` for a `Vec2` gives x = 5 and
    // y = 2.
    for (const auto& [key, item] : table.entries) {
        const Property* property = type.FindProperty(ToText(key));
        if (!property || property->isStatic || !(property->access & Scripted) ||
            (property->access & ReadOnly)) {
            throw Error("a {} has no field \"{}\" to assign", type.name, ToText(key));
        }
        SetField(box, *property, item);
    }
    return box.instance;
}

}  // namespace

void ThrowMismatch(std::string_view wanted, const Value& value) {
    throw Error("expected {}, got {}", wanted, value.KindName());
}

// Only a real boolean passes; zero, nil and the empty text are not read as false.
bool ToBool(const Value& value) {
    if (const bool* flag = value.If<bool>()) return *flag;
    ThrowMismatch("a boolean", value);
}

// Texts are refused here, even "12", although `ToWideInteger` does parse them.
double ToNumber(const Value& value) {
    if (const double* number = value.If<double>()) {
        if (std::isnan(*number)) throw Error("expected a number, got NaN");
        return *number;
    }
    if (const auto* wide = value.If<WideInteger>()) return wide->Rounded();
    ThrowMismatch("a number", value);
}

uint64_t ToIntegerBits(const Value& value, int bits) {
    const WideInteger wide = ToWideInteger(value);
    // Returns early because shifting by 64 is undefined, and `ToWideInteger` has already checked
    // the range.
    if (bits == 64) return wide.bits;
    const auto limit = static_cast<double>(uint64_t{1} << bits);
    // With 8 bits this admits -128 to 255, the signed and the unsigned range together. The
    // caller's cast then keeps the low bits.
    if (wide.Rounded() >= limit || wide.Rounded() < -limit / 2)
        throw Error("{} is out of range", wide.Digits());
    return wide.bits;
}

int64_t ToEnumerator(const Value& value, const Type& type) {
    if (const auto* name = value.If<std::string>()) {
        const auto named = std::ranges::find(type.constants, *name, &std::pair<std::string, Value>::first);
        if (named == type.constants.end()) throw Error("{} has no value \"{}\"", type.name, *name);
        return static_cast<int64_t>(ToNumber(named->second));
    }
    const auto number = static_cast<int64_t>(ToIntegerBits(value, 32));
    const auto isNamed = [&](const auto& constant) { return constant.second == static_cast<double>(number); };
    // An enumeration that is not registered, or that takes unnamed values, accepts any number that
    // fits 32 bits.
    if (type.isRegistered && !type.takesUnnamedValues && std::ranges::none_of(type.constants, isNamed)) {
        throw Error("{} has no value {}", type.name, number);
    }
    return number;
}

std::string ToText(const Value& value) {
    if (const auto* text = value.If<std::string>()) return *text;
    // Fourteen significant digits hide rounding noise: 0.1 gives "0.1" and 3.0 gives "3".
    if (const double* number = value.If<double>()) return fmt::format("{:.14g}", *number);
    if (const auto* wide = value.If<WideInteger>()) return wide->Digits();
    if (value.IsNone()) return "";
    ThrowMismatch("a text", value);
}

const Type* ToType(const Value& value) {
    if (value.IsNone()) return nullptr;
    if (const auto* type = value.If<const Type*>()) return *type;
    const auto* name = value.If<std::string>();
    if (!name) ThrowMismatch("a class", value);
    if (const Type* type = Type::Find(*name)) return type;
    throw Error("there is no class \"{}\"", *name);
}

Object* ToObject(const Value& value, const Type& wanted) {
    if (const auto* id = value.If<ObjectId>()) {
        Object* object = Object::Find(*id);
        // A destroyed object comes back as null, not as a mismatch. `Object` itself accepts every
        // living object without asking `Is`.
        if (!object || object->GetType().Is(wanted) || &wanted == &TypeOf<Object>()) return object;
    } else if (value.IsNone()) {
        return nullptr;
    }
    ThrowMismatch("a " + wanted.name, value);
}

std::shared_ptr<const ValueTable> ToTable(const Value& value) {
    if (auto table = value.AsTable()) return table;
    ThrowMismatch("a table", value);
}

std::shared_ptr<void> Unbox(const Value& value, const Type& wanted) {
    if (const auto* box = value.If<Boxed>(); box && box->type->Is(wanted)) {
        void* instance = box->instance.get();
        // A base part may lie at another address than the whole instance, so each step up has to
        // adjust the pointer.
        for (const Type* type = box->type; type != &wanted; type = type->base)
            instance = type->toBase(instance);
        // Points at the base part but shares ownership of the whole instance.
        return {box->instance, instance};
    }
    const auto table = wanted.makeInstance && !wanted.properties.empty() ? value.AsTable() : nullptr;
    if (!table) ThrowMismatch("a " + wanted.name, value);
    return BuildRecord(*table, wanted);
}

}  // namespace engine::detail
