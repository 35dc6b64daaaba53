#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. Objects keep the order of their members and find them by hash.
/// The `As...` accessors throw when the value is of another kind.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : data(value) {}
    template <std::integral T>
    Json(T value) : data(static_cast<int64_t>(value)) {}
    Json(double value) : data(value) {}
    /// Keeps the float's shortest digits, so that 0.1f is written as 0.1.
    Json(float value);
    Json(std::string value) : data(std::move(value)) {}
    Json(std::string_view value) : data(std::string(value)) {}
    Json(const char* value) : data(std::string(value)) {}

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    /// Throws with the line of the fault. A byte-order mark is skipped; of a repeated key the last counts.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Without blanks, and with characters beyond ASCII as they are.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
    bool IsBool() const { return std::holds_alternative<bool>(data); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(data); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(data); }
    bool IsText() const { return std::holds_alternative<std::string>(data); }
    bool IsArray() const { return std::holds_alternative<std::vector<Json>>(data); }
    bool IsObject() const { return std::holds_alternative<Table>(data); }

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    /// A text as it is, null as the empty text, anything else as its JSON.
    std::string ToText() const;

    /// The number of items or members; 0 for the other kinds.
    size_t Size() const;

    /// Empty unless this is an array.
    std::span<const Json> Items() const;
    std::span<Json> Items();
    /// Appends to an array. Null becomes one.
    Json& Add(Json item);

    /// Empty unless this is an object.
    std::span<const Member> Members() const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// Null when the member is missing or this is no object.
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member of an object and returns it. Null becomes an object.
    Json& Set(std::string key, Json value);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    struct Table {
        std::vector<Member> members;
        std::unordered_map<std::string, size_t> positions;  ///< Kept only for many members.

        bool operator==(const Table& other) const;
    };

    template <class T>
    const T& As(const char* wanted) const;
    void DumpInto(std::string& out) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>, Table> data;
};

}  // namespace engine
