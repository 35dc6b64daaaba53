#pragma once

#include <string>
#include <string_view>

// A local location is a bare path, "file://" or "file:///" before a path, or "jar:file://ARCHIVE!/ENTRY" for
// an entry that is read in place from a ZIP file. Callers build them by appending raw paths, so percent
// escapes are decoded only when nothing has the name as it is written. Any thread may call these functions.

namespace engine {

/// False for an address with any other scheme, such as "http://".
bool IsLocalLocation(std::string_view location);

/// Whether a file is there. Never throws.
bool LocationExists(std::string_view location);

/// The bytes of the file. Throws when it is missing or unreadable.
std::string ReadLocation(std::string_view location);

/// The same for a file named relative to the package's read-only folder, such as "config.txt".
bool PackagedFileExists(std::string_view name);
std::string ReadPackagedFile(std::string_view name);

}  // namespace engine
