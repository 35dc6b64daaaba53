/*
 * Checks and prepares the text that goes into an HTTP request: which addresses count as HTTP, how
 * an address is escaped, and which headers may join a list. The functions share no state and don't
 * call one another.
 */
#include "engine/net/Http.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace engine {

namespace {

bool IsNameCharacter(unsigned char character) {
    return std::isgraph(character) != 0 && character != ':' && character != ';';
}

bool EndsLine(char character) {
    return character == '\r' || character == '\n' || character == '\0';
}

}  // namespace

bool IsHttpUrl(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    const std::string_view scheme = url.substr(0, schemeEnd);
    return EqualsIgnoreCase(scheme, "http") || EqualsIgnoreCase(scheme, "https");
}

std::string EscapeUrl(std::string_view url) {
    std::string escaped;
    int slashes = 0;
    for (const unsigned char character : url) {
        if (character == '/') ++slashes;
        const bool inHostName = slashes < 3;
        const bool isAscii = character < 0x80;
        if (isAscii ? std::isgraph(character) != 0 : inHostName) {
            escaped += static_cast<char>(character);
        } else {
            escaped += fmt::format("%{:02X}", character);
        }
    }
    return escaped;
}

void SetHttpHeader(HttpHeaders& headers, std::string name, std::string value) {
    if (name.empty() || !std::ranges::all_of(name, IsNameCharacter)) {
        throw Error("\"{}\" is not a header name", name);
    }
    if (std::ranges::any_of(value, EndsLine)) throw Error("The header \"{}\" holds a line break", name);

    // Both checks come first, so a refused header leaves the list as it was. A replaced header
    // moves to the end.
    std::erase_if(headers, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
    headers.emplace_back(std::move(name), std::move(value));
}

}  // namespace engine
