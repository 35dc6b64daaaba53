#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The standard alphabet with "=" padding and no line breaks.
std::string ToBase64(std::string_view bytes);

/// Skips white space. Throws for any other character outside the alphabet and for wrong padding.
std::string FromBase64(std::string_view text);

}  // namespace engine
