/*
 * Implements the value that passes between scripts, files and described members: its construction,
 * comparison, naming for messages and its view as a table. Native tables are held as shared
 * constant data, so copying a value shares them, while script tables stay behind a handle and are
 * read on request.
 */
#include "engine/reflect/Value.h"

#include "engine/reflect/Type.h"

namespace engine {

std::string WideInteger::Digits() const {
    return isSigned ? std::to_string(static_cast<int64_t>(bits)) : std::to_string(bits);
}

// A double holds 53 significant bits, so larger integers may change: 2^53 + 1 becomes 2^53.
double WideInteger::Rounded() const {
    return isSigned ? static_cast<double>(static_cast<int64_t>(bits)) : static_cast<double>(bits);
}

// Where signedness differs, equal bits mean equal numbers only while the top bit is clear. 5
// equals 5 either way, but all bits set is -1 when signed and 2^64 - 1 when unsigned.
bool WideInteger::operator==(const WideInteger& other) const {
    return bits == other.bits && (isSigned == other.isSigned || static_cast<int64_t>(bits) >= 0);
}

// Without an `equal` function on the type, two boxes match only when they share one instance.
bool Boxed::operator==(const Boxed& other) const {
    if (instance == other.instance) return true;
    return type == other.type && type->equal && type->equal(instance.get(), other.instance.get());
}

Value::Value(std::string value) : data(std::move(value)) {}
Value::Value(const char* value) : data(std::string(value)) {}
Value::Value(Boxed value) : data(std::move(value)) {}
Value::Value(ValueTable value) : data(std::make_shared<const ValueTable>(std::move(value))) {}

// A null handle leaves the value nil, so the code below can dereference a stored handle unchecked.
Value::Value(std::shared_ptr<ScriptValue> value) {
    if (value) data = std::move(value);
}

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// A script's table is copied afresh at each call, so later changes in the script don't show in the
// result.
std::shared_ptr<const ValueTable> Value::AsTable() const {
    if (const auto* table = If<std::shared_ptr<const ValueTable>>()) return *table;
    const auto* script = If<std::shared_ptr<ScriptValue>>();
    if (!script || (*script)->GetKind() != ScriptValue::Kind::Table) return nullptr;
    return std::make_shared<const ValueTable>((*script)->Contents());
}

const Type* Value::InstanceType() const {
    if (const auto* box = If<Boxed>()) return box->type;
    const auto* id = If<ObjectId>();
    const Object* object = id ? Object::Find(*id) : nullptr;
    return object ? &object->GetType() : nullptr;
}

// An object id gets past this first test only when its object is no longer found, hence "a
// destroyed object" below.
std::string Value::KindName() const {
    if (const Type* type = InstanceType()) return "a " + type->name;
    if (const auto* script = If<std::shared_ptr<ScriptValue>>()) {
        constexpr const char* kinds[] = {"a function", "a table", "a script value"};
        return kinds[static_cast<int>((*script)->GetKind())];
    }
    // The order must follow the alternatives of `data`, as the index picks the name: a double has
    // index 2, "a number". Script values, the last alternative, have returned above.
    constexpr const char* kinds[] = {"nil",    "a boolean",          "a number",    "a 64-bit integer",
                                     "a text", "a destroyed object", "an instance", "a class",
                                     "a table"};
    return kinds[data.index()];
}

// Separate handles to one script value are equal by identity. Native tables compare by pointer,
// not by content, and a double never equals a `WideInteger`.
bool Value::operator==(const Value& other) const {
    const auto* mine = If<std::shared_ptr<ScriptValue>>();
    const auto* theirs = other.If<std::shared_ptr<ScriptValue>>();
    return mine && theirs ? (*mine)->Identity() == (*theirs)->Identity() : data == other.data;
}

}  // namespace engine
