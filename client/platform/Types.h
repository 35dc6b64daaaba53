#pragma once

namespace lumora {

void RegisterPlatformTypes();

}  // namespace lumora
