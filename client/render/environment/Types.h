#pragma once

namespace lumora {

void RegisterEnvironmentTypes();

}  // namespace lumora
