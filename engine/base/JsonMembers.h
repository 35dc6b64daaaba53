#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace engine {

/// The members of a JSON object as they are written, a repeated name each time. Throws for any other text.
std::vector<Json::Member> ParseMembers(std::string_view text);

}  // namespace engine
