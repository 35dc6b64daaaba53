#pragma once

namespace engine {

/// Registers what scripts pass to and get from the phone services: permission callbacks and the gallery's
/// enumerations.
void RegisterServicesTypes();

}  // namespace engine
