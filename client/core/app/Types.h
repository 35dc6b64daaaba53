#pragma once

namespace lumora {

/// Also connects the restart to `Lang`.
void RegisterAppTypes();

}  // namespace lumora
