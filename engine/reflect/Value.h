#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/reflect/Object.h"

namespace engine {

struct ValueTable;
class ScriptValue;

/// A 64-bit integer with every bit kept.
struct WideInteger {
    uint64_t bits = 0;
    bool isSigned = true;

    std::string Digits() const;
    double Rounded() const;
    bool operator==(const WideInteger& other) const;
};

/// An instance of a described class that is not an `Object`.
struct Boxed {
    const Type* type = nullptr;
    std::shared_ptr<void> instance;

    bool operator==(const Boxed& other) const;
};

/// Anything that can pass between scripts, scene files and described members. `ToValue` and `FromValue`
/// of Convert.h lead to and from C++ types.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> T>
    Value(T value) : data(value) {}
    Value(double value) : data(value) {}
    Value(int value) : data(static_cast<double>(value)) {}
    Value(WideInteger value) : data(value) {}
    Value(std::string value);
    Value(const char* value);
    Value(ObjectId value) : data(value) {}
    Value(Boxed value);
    Value(const Type& value) : data(&value) {}
    Value(ValueTable value);
    Value(std::shared_ptr<ScriptValue> value);

    // Out of line, to keep the many sources that describe types quick to compile.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool IsNone() const { return data.index() == 0; }

    /// The content when it is a `T`, one of the types of `data`; otherwise null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&data);
    }

    /// The content of a list, a map or a script's table; otherwise null.
    std::shared_ptr<const ValueTable> AsTable() const;
    /// The described type of an object or a box; otherwise null.
    const Type* InstanceType() const;
    /// For messages: "a number", "nil", "a Transform".
    std::string KindName() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, WideInteger, std::string, ObjectId, Boxed, const Type*,
                 std::shared_ptr<const ValueTable>, std::shared_ptr<ScriptValue>>
        data;
};

/// A list, a map, or both at once as a script's table can be.
struct ValueTable {
    std::vector<Value> items;
    std::vector<std::pair<Value, Value>> entries;
};

/// A value that lives in a script state: a function, a table or something opaque. It keeps that value
/// from being collected, and turns inert when the state is gone.
class ScriptValue {
public:
    enum class Kind { Function, Table, Other };

    virtual ~ScriptValue() = default;

    virtual Kind GetKind() const = 0;
    virtual bool IsAlive() const = 0;
    /// The same for all handles to one script value.
    virtual const void* Identity() const = 0;
    /// A protected call that gives the first result. Throws `ScriptError`.
    virtual Value Call(std::span<const Value> arguments) const = 0;
    virtual ValueTable Contents() const = 0;
};

}  // namespace engine
