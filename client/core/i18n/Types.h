#pragma once

namespace lumora {

/// Registers `Lang`.
void RegisterI18nTypes();

}  // namespace lumora
