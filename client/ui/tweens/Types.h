#pragma once

namespace lumora {

void RegisterTweenPlayerTypes();

}  // namespace lumora
