#pragma once

namespace engine {

/// Registers the application, the device and their enumerations.
void RegisterDeviceTypes();

}  // namespace engine
