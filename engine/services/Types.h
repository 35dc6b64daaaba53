#pragma once

namespace engine {

/// Registers what scripts reach of the phone services: the voice chat's operations (which answer through its
/// events), permission callbacks and the gallery's enumerations.
void RegisterServicesTypes();

}  // namespace engine
