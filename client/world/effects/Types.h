#pragma once

namespace lumora {

void RegisterEffectTypes();

}  // namespace lumora
