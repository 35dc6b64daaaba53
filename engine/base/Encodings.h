#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between UTF-8 and an encoding that is named in any case, such as "GBK", "ASCII" or "UTF-16"
// (which is little-endian and has no byte-order mark). A character that does not convert becomes "?". Both
// give none for a name that the system does not know.

namespace engine {

std::optional<std::string> EncodeAs(std::string_view text, std::string_view encoding);
std::optional<std::string> DecodeFrom(std::string_view bytes, std::string_view encoding);

}  // namespace engine
