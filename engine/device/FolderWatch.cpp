/*
 * Watches a folder tree through inotify, which covers single folders only, so each subfolder gets
 * a watch of its own. The constructor sets up the watches and then starts a thread, which waits
 * for notices and for a stop signal, adds folders as they appear and calls the handler for
 * matching files. The map from watch number to path has no lock: the constructor fills it before
 * the thread starts, and from then on only the thread uses it.
 */
#include "engine/device/FolderWatch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr unsigned Written = IN_CLOSE_WRITE | IN_MOVED_TO;
constexpr unsigned Arrived = IN_CREATE | IN_MOVED_TO;
constexpr size_t NoticeBufferBytes = 16 * 1024;

}  // namespace

FolderWatch::Descriptor::Descriptor(int number) : number(number) {
    if (number < 0) throw Error("cannot watch for file changes: {}", std::strerror(errno));
}

FolderWatch::Descriptor::~Descriptor() {
    ::close(number);
}

FolderWatch::FolderWatch(const fs::path& folder, std::string pattern, Handler handler)
    : pattern(std::move(pattern)),
      handler(std::move(handler)),
      notices(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)),
      stopSignal(::eventfd(0, EFD_CLOEXEC)) {
    if (!WatchFolder(folder)) throw Error("cannot watch {}: {}", folder.string(), std::strerror(errno));
    WatchFoldersBelow(folder);
    thread = std::jthread([this] { Guarded([this] { Run(); }); });
}

// Wakes the thread out of `poll`. The members then go in reverse order, so the thread, declared
// last, is joined before the descriptors and the map it uses are gone.
FolderWatch::~FolderWatch() {
    ::eventfd_write(stopSignal.number, 1);
}

bool FolderWatch::WatchFolder(const fs::path& folder) {
    const int watch = ::inotify_add_watch(notices.number, folder.c_str(), Written | Arrived | IN_ONLYDIR);
    // Adding a folder that is already watched yields the same number, so a repeat just writes its
    // entry again.
    if (watch >= 0) folders[watch] = folder;
    return watch >= 0;
}

/// Folders may vanish meanwhile, so a failure only ends the walk.
void FolderWatch::WatchFoldersBelow(const fs::path& folder) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        std::error_code vanished;
        // The link itself is examined, not its target, so linked folders are not watched and
        // cannot lead the walk in a circle.
        if (fs::is_directory(entry->symlink_status(vanished))) WatchFolder(entry->path());
    }
}

void FolderWatch::Run() {
    std::array<pollfd, 2> sources{{{stopSignal.number, POLLIN}, {notices.number, POLLIN}}};
    while (sources.front().revents == 0) {
        // The descriptor is non-blocking: with nothing pending the read gives -1 and no notice is
        // handled.
        ReadNotices();
        if (::poll(sources.data(), sources.size(), -1) < 0 && errno != EINTR) {
            throw Error("the watch for file changes has failed: {}", std::strerror(errno));
        }
    }
}

void FolderWatch::ReadNotices() {
    alignas(inotify_event) std::array<char, NoticeBufferBytes> buffer;
    const ssize_t length = ::read(notices.number, buffer.data(), buffer.size());
    for (ssize_t offset = 0; offset < length;) {
        const auto& notice = *reinterpret_cast<const inotify_event*>(buffer.data() + offset);
        Handle(notice.wd, notice.mask, notice.len > 0 ? notice.name : "");
        // The length includes the padding after the name: a 16-byte header with "a.txt" padded to
        // 16 bytes puts the next notice 32 bytes on.
        offset += sizeof notice + notice.len;
    }
}

void FolderWatch::Handle(int watch, unsigned what, const std::string& name) {
    // The system has dropped this watch, for instance because the folder was deleted.
    if (what & IN_IGNORED) folders.erase(watch);
    const auto folder = folders.find(watch);
    if (folder == folders.end()) return;

    const fs::path path = folder->second / name;
    if (what & IN_ISDIR) {
        // Watching before walking matters: a subfolder made in between is found by the walk, and a
        // later one is reported by a notice.
        if ((what & Arrived) && WatchFolder(path)) WatchFoldersBelow(path);
    } else if ((what & Written) && MatchesWildcard(name, pattern)) {
        Guarded([&] { handler(path); });
    }
}

}  // namespace engine
