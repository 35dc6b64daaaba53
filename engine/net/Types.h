#pragma once

namespace engine {

void RegisterNetTypes();

}  // namespace engine
