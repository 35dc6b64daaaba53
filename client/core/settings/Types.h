#pragma once

namespace lumora {

/// Registers the settings holders that the scripts see.
void RegisterSettingsTypes();

}  // namespace lumora
