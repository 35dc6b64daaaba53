#pragma once

namespace lumora {

void RegisterStartupTypes();

}  // namespace lumora
