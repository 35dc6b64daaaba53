#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

constexpr int HttpOk = 200;
constexpr int HttpFirstErrorStatus = 400;
constexpr int HttpNotFound = 404;

/// Names and values, sent in this order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// Whether the address starts with "http://" or "https://", in any case.
bool IsHttpUrl(std::string_view url);

/// Percent-encodes what may not stand in an address as it is: blanks, control characters and, after the host
/// name, everything outside ASCII. What is already encoded stays as it is.
std::string EscapeUrl(std::string_view url);

/// Adds a header or replaces the one of the same name. Throws when the name or the value could end the header
/// early and so smuggle in another.
void SetHttpHeader(HttpHeaders& headers, std::string name, std::string value);

}  // namespace engine
