/*
 * Builds web requests from script strings and sends ping reports. Both request builders pass their
 * header text through ParseHeaders and return null when it does not split into pairs; the caller
 * receives the request object to work with. SendAFCommonInfo instead converts its entries to JSON
 * and hands the report to RoutineRunner.
 */
#include "client/core/script/facades/ScriptUtils.h"

#include "client/core/util/RoutineRunner.h"
#include "client/platform/PingReport.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/net/SimpleDownload.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

// Reads "name,value" pairs: "A,1,B,2" gives two headers, while "A,1,B" has three parts and gives
// nullopt. Empty text is valid and means no headers. Commas always separate, so a value cannot
// contain one.
std::optional<HttpHeaders> ParseHeaders(const std::string& text) {
    HttpHeaders headers;
    if (text.empty()) return headers;

    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() % 2 != 0) return std::nullopt;
    for (size_t index = 0; index < parts.size(); index += 2) {
        const std::string& name = parts[index];
        // A repeated name is an error, not a null result, so the script learns which header is
        // wrong.
        if (std::ranges::count(headers, name, &HttpHeaders::value_type::first) > 0) {
            throw Error("the header \"{}\" is given twice", name);
        }
        headers.emplace_back(name, parts[index + 1]);
    }
    return headers;
}

Json ToPingFields(const std::map<std::string, std::string>& entries) {
    // Refused up front, so a script entry cannot collide with the measured time in the report.
    if (entries.contains("ping")) throw Error("the entry \"ping\" is reserved for the measured time");
    Json fields = Json::Object();
    for (const auto& [key, text] : entries) fields.Set(key, text);
    return fields;
}

}  // namespace

void ScriptUtils::DescribeRequests(Builder& type) {
    type.StaticMethod("GetWebRequestObj", &GetWebRequestObj, {""})
        .StaticMethod("GetWWWObj", &GetWWWObj, {""})
        .StaticMethod("SendAFCommonInfo", &SendAFCommonInfo);
}

std::shared_ptr<WebRequest> ScriptUtils::GetWebRequestObj(const std::string& url, const std::string& body,
                                                          const std::string& headerText) {
    const std::optional<HttpHeaders> headers = ParseHeaders(headerText);
    // Decided before the request is created, so nothing is half built when the header text is
    // malformed.
    if (!headers) return nullptr;
    const auto request = WebRequest::PostBytes(url, body);
    for (const auto& [name, value] : *headers) request->SetHeader(name, value);
    return request;
}

std::shared_ptr<SimpleDownload> ScriptUtils::GetWWWObj(const std::string& url, const std::string& body,
                                                       const std::string& headerText) {
    const std::optional<HttpHeaders> headers = ParseHeaders(headerText);
    // An empty header list still counts as present, so a download without headers is created
    // normally.
    return headers ? std::make_shared<SimpleDownload>(url, body, *headers) : nullptr;
}

void ScriptUtils::SendAFCommonInfo(const std::string& eventName,
                                   const std::optional<std::map<std::string, std::string>>& entries) {
    // Absent entries stay nullopt, while an empty map becomes an empty JSON object. The conversion
    // runs first, so a reserved key throws before any routine starts, and the fields no longer
    // depend on the caller's map.
    RoutineRunner::Start(
        ReportPing(eventName, entries ? std::optional(ToPingFields(*entries)) : std::nullopt));
}

}  // namespace lumora
