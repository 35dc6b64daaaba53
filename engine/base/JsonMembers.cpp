#include "engine/base/JsonMembers.h"

#include <boost/json/stream_parser.hpp>

#include "engine/base/Error.h"

namespace engine {
namespace {

/// Takes the value at the front of `rest`, with the blanks around it.
Json TakeValue(std::string_view& rest) {
    boost::json::stream_parser parser;
    boost::json::error_code fault;
    const std::string_view value = rest.substr(0, parser.write_some(rest.data(), rest.size(), fault));
    if (fault) throw Error("bad JSON: {}", fault.message());
    rest.remove_prefix(value.size());
    return Json::Parse(value);
}

}  // namespace

std::vector<Json::Member> ParseMembers(std::string_view text) {
    const Json object = Json::Parse(text);
    if (!object.IsObject()) throw Error("the JSON is not an object");
    std::vector<Json::Member> members;
    if (object.Size() == 0) return members;

    // The text is known to be sound, so one "{", ":" or "," stands before each name and each value.
    for (std::string_view rest = text.substr(text.find('{')); !rest.starts_with('}');) {
        rest.remove_prefix(1);
        std::string name = TakeValue(rest).AsText();
        rest.remove_prefix(1);
        members.emplace_back(std::move(name), TakeValue(rest));
    }
    return members;
}

}  // namespace engine
