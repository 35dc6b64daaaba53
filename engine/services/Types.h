#pragma once

namespace engine {

void RegisterServicesTypes();

}  // namespace engine
