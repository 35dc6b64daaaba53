#pragma once

namespace engine {

void RegisterTweenTypes();

}  // namespace engine
