#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unordered_map>

namespace engine {

/// Reports the files that are written in a folder or below it, in folders made later too, for as long as it
/// lives. A file that is renamed into place, as editors save, counts as written.
class FolderWatch {
public:
    /// Called on the watch's own thread. Its errors are logged. It must not destroy the watch.
    using Handler = std::function<void(const std::filesystem::path& file)>;

    /// `pattern` picks file names, with "*" and "?". Throws when the folder cannot be watched.
    FolderWatch(const std::filesystem::path& folder, std::string pattern, Handler handler);
    /// Waits for a handler that is running.
    ~FolderWatch();

private:
    struct Descriptor {
        explicit Descriptor(int number);
        Descriptor(const Descriptor&) = delete;
        ~Descriptor();

        int number;
    };

    bool WatchFolder(const std::filesystem::path& folder);
    void WatchFoldersBelow(const std::filesystem::path& folder);
    void Run();
    void ReadNotices();
    void Handle(int watch, unsigned what, const std::string& name);

    std::string pattern;
    Handler handler;
    Descriptor notices;
    Descriptor stopSignal;
    std::unordered_map<int, std::filesystem::path> folders;  ///< By the system's number for their watch.
    std::jthread thread;
};

}  // namespace engine
