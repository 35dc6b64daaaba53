/*
 * Turns JSON text into a tree of values and back. Boost parses the text into its own tree, which
 * is then copied node by node into `Json`, whose variant holds one kind at a time. Object members
 * live in a vector, which gives their order, and larger objects also get a hash index from key to
 * position in it. `Set` extends that index and `Remove` drops it, so lookups have to cope with its
 * absence. Reading a wrong kind throws in the `As...` accessors but gives an empty or null result
 * in `Items`, `Members` and `Find`.
 */
#include "engine/base/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <boost/json/stream_parser.hpp>

#include "engine/base/Error.h"

namespace engine {
namespace {

constexpr size_t IndexedFrom = 16;
// Bounds the nesting that `Parse` accepts, and with it the recursion of `FromParsed`.
constexpr size_t MaxDepth = 200;

Json FromParsed(const boost::json::value& value) {
    using boost::json::kind;
    switch (value.kind()) {
        case kind::null: break;
        case kind::bool_: return value.get_bool();
        case kind::int64: return value.get_int64();
        // Boost picks this kind only for integers above the int64 range. They become the nearest
        // double, so 18446744073709551615 is held as 18446744073709551616 and no longer counts as
        // an integer.
        case kind::uint64: return static_cast<double>(value.get_uint64());
        case kind::double_: return value.get_double();
        case kind::string: return std::string_view(value.get_string());
        case kind::array: {
            std::vector<Json> items;
            items.reserve(value.get_array().size());
            for (const auto& item : value.get_array()) items.push_back(FromParsed(item));
            return Json::Array(std::move(items));
        }
        case kind::object: {
            Json object = Json::Object();
            for (const auto& member : value.get_object())
                object.Set(member.key(), FromParsed(member.value()));
            return object;
        }
    }
    return {};
}

void Quote(std::string_view text, std::string& out) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\0' ... '\a':
            case '\v':
            case '\x0e' ... '\x1f': out += fmt::format("\\u{:04x}", static_cast<int>(c)); break;
            default: out += c;
        }
    }
    out += '"';
}

}  // namespace

Json::Json(float value) {
    const std::string digits = fmt::format("{}", value);
    // Plain widening of 0.1f would give 0.10000000149011612. It stays only as the fallback, since
    // `from_chars` leaves its target alone when it fails.
    double widened = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    data = widened;
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.data = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.data = Table();
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Parse(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    boost::json::stream_parser parser({}, options);
    boost::json::error_code fault;
    const size_t parsed = parser.write(text.data(), text.size(), fault);
    // `write` accepts a text that merely stops too early; `finish` is what reports an unclosed
    // array or an empty text.
    if (!fault) parser.finish(fault);
    if (fault) {
        const auto line = std::ranges::count(text.substr(0, parsed), '\n') + 1;
        throw Error("bad JSON in line {}: {}", line, fault.message());
    }
    return FromParsed(parser.release());
}

// Only `Error` becomes an empty result. Other exceptions, such as running out of memory, still
// reach the caller.
std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    std::string out;
    DumpInto(out);
    return out;
}

void Json::DumpInto(std::string& out) const {
    if (IsText()) {
        Quote(AsText(), out);
    } else if (IsArray()) {
        out += '[';
        for (const Json& item : Items()) {
            // The first item is told by its address, which works because the loop takes references
            // into the array itself.
            if (&item != Items().data()) out += ',';
            item.DumpInto(out);
        }
        out += ']';
    } else if (IsObject()) {
        out += '{';
        for (const Member& member : Members()) {
            if (&member != Members().data()) out += ',';
            Quote(member.first, out);
            out += ':';
            member.second.DumpInto(out);
        }
        out += '}';
    } else if (IsBool()) {
        out += AsBool() ? "true" : "false";
    } else if (IsInteger()) {
        out += std::to_string(AsInteger());
    } else {
        // JSON has no notation for infinity or NaN, so they are written as null, just like the
        // null value.
        out += IsNumber() && std::isfinite(AsNumber()) ? fmt::format("{}", AsNumber()) : "null";
    }
}

template <class T>
const T& Json::As(const char* wanted) const {
    if (const T* value = std::get_if<T>(&data)) return *value;
    // In the order of the variant's alternatives, as `index()` selects the name. A change to
    // `data` must be repeated here.
    constexpr const char* kinds[] = {"null",   "true or false", "a number", "a fraction",
                                     "a text", "an array",      "an object"};
    throw Error("expected {}, found {}", wanted, kinds[data.index()]);
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

int64_t Json::AsInteger() const {
    // No conversion takes place: a value held as a double throws even when it is whole.
    return As<int64_t>("a whole number");
}

double Json::AsNumber() const {
    // Integers beyond 2^53 may be rounded here.
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

const std::string& Json::AsText() const {
    return As<std::string>("a text");
}

std::string Json::ToText() const {
    if (IsNull()) return "";
    return IsText() ? AsText() : Dump();
}

size_t Json::Size() const {
    return IsArray() ? Items().size() : Members().size();
}

std::span<const Json> Json::Items() const {
    const auto* items = std::get_if<std::vector<Json>>(&data);
    return items ? *items : std::span<const Json>();
}

std::span<Json> Json::Items() {
    auto* items = std::get_if<std::vector<Json>>(&data);
    return items ? *items : std::span<Json>();
}

Json& Json::Add(Json item) {
    if (IsNull()) *this = Array();
    // Called only for its exception, which names the kind that was found; the line below then
    // cannot fail.
    As<std::vector<Json>>("an array");
    // The returned reference holds until the array next grows.
    return std::get<std::vector<Json>>(data).emplace_back(std::move(item));
}

std::span<const Json::Member> Json::Members() const {
    const auto* table = std::get_if<Table>(&data);
    return table ? table->members : std::span<const Member>();
}

const Json* Json::Find(std::string_view key) const {
    const auto* table = std::get_if<Table>(&data);
    if (!table) return nullptr;
    // No index means a small object, or one that has lost a member since its last new key. Both
    // are searched in order.
    if (table->positions.empty()) {
        const auto member = std::ranges::find(table->members, key, &Member::first);
        return member == table->members.end() ? nullptr : &member->second;
    }
    const auto position = table->positions.find(std::string(key));
    return position == table->positions.end() ? nullptr : &table->members[position->second].second;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null for all misses, so lookups can be chained: `json["a"]["b"]` is null when "a"
    // is missing.
    static const Json missing;
    const Json* member = Find(key);
    return member ? *member : missing;
}

Json& Json::Set(std::string key, Json value) {
    if (IsNull()) *this = Object();
    As<Table>("an object");
    // A known key keeps its place among the members. This check also keeps keys unique, on which
    // the index below relies.
    if (Json* known = Find(key)) return *known = std::move(value);

    auto& [members, positions] = std::get<Table>(data);
    members.emplace_back(std::move(key), std::move(value));
    if (members.size() >= IndexedFrom || !positions.empty()) {
        // Starts at the first member not yet indexed. The 16th member brings in all 16, the 17th
        // only itself; after `Remove` has emptied the index, a large object is indexed anew. The
        // keys are read from `members` because `key` has been moved from.
        for (size_t i = positions.size(); i < members.size(); ++i) positions.emplace(members[i].first, i);
    }
    return members.back().second;
}

void Json::Remove(std::string_view key) {
    auto* table = std::get_if<Table>(&data);
    if (!table) return;
    std::erase_if(table->members, [&](const Member& member) { return member.first == key; });
    // Later members have moved down, so the stored positions are stale.
    table->positions.clear();
}

bool Json::operator==(const Json& other) const {
    // The kinds must match too: the integer 1 differs from the double 1.0.
    return data == other.data;
}

bool Json::Table::operator==(const Table& other) const {
    // Order counts, so equal members in another order make unequal objects. The index is left out,
    // as it depends on the object's past.
    return members == other.members;
}

}  // namespace engine
