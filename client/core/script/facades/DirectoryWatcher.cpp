/*
 * Starts a "*.lua" watch only if the directory exists at construction; one that is created later
 * is not picked up.
 */
#include "client/core/script/facades/DirectoryWatcher.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace lumora {

using namespace engine;

DirectoryWatcher::DirectoryWatcher(const std::string& directory, FolderWatch::Handler handler) {
    Log::Info("create directory watcher");
    if (FolderExists(directory)) watch.emplace(directory, "*.lua", std::move(handler));
}

}  // namespace lumora
