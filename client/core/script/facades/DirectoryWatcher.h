#pragma once

#include <optional>
#include <string>

#include "engine/device/FolderWatch.h"

namespace lumora {

/// Reports the Lua files that are written in a directory or below it, for as long as it lives.
class DirectoryWatcher {
public:
    /// The handler runs on the watcher's thread. A directory that does not exist is not watched.
    DirectoryWatcher(const std::string& directory, engine::FolderWatch::Handler handler);

private:
    std::optional<engine::FolderWatch> watch;
};

}  // namespace lumora
