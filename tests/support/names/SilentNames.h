#pragma once

#include <string>

namespace engine {

/// A host name under "silent.test" meets a name server that reads each query and never answers, as on a
/// captive or failing phone network: its look-up takes the system resolver's two tries of 5 s and then
/// fails. Other names are looked up as ever.
///
/// A test program that links this library has it for every look-up of the process, libcurl's among them. A
/// program that a test starts has it when `SilentNamesLibrary()` is in its LD_PRELOAD.
inline constexpr const char* SilentHost = "game.silent.test";

/// Look-ups of silent names in this process that have begun and not yet failed.
int SilentLookUpsUnderway();

/// The path of this library.
std::string SilentNamesLibrary();

}  // namespace engine
