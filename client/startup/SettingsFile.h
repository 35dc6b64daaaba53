#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace lumora {

/// Applies the text of config.txt to `GameSetting` and `GameURL`. A file that cannot be applied changes
/// nothing, and the error names its key.
void ApplySettingsFile(const std::string& text);

/// Sets `flag` to whether the member is "1", unless that is missing or empty. Tells whether it did.
bool ReadSwitch(const engine::Json& object, std::string_view key, bool& flag);

}  // namespace lumora
