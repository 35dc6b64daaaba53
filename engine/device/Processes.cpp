/*
 * Finds, ends and starts processes on Linux. Copies of this program are found by comparing entries
 * under /proc, and both opening functions end in `Spawn`, which passes an argument list without a
 * shell. `Spawn` keeps its list of children in a static variable without a lock, so its callers
 * must stay on one thread.
 */
#include "engine/device/Processes.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Two processes count as copies only if both the name and the executable match.
struct Program {
    std::string name;
    fs::path file;

    bool operator==(const Program&) const = default;
};

Program ProgramOf(const fs::path& processFolder) {
    Program program;
    std::getline(std::ifstream(processFolder / "comm"), program.name);
    std::error_code ignored;
    // The link cannot be read for kernel threads or for processes this user may not inspect;
    // `file` is then empty.
    program.file = fs::read_symlink(processFolder / "exe", ignored);
    return program;
}

void Spawn(std::vector<std::string> words) {
    // Nobody waits for these children, so each start collects the earlier ones that have ended.
    static std::vector<pid_t> children;
    // With `WNOHANG` the result is 0 while the child runs, its id once it has ended and -1 on an
    // error; the last two drop it from the list.
    std::erase_if(children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<char*> arguments;
    // The pointers lead into `words`, a copy of this call's own, which must not change before the
    // spawn. The list has to end in a null pointer.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    // The error number is the return value here, not `errno`.
    if (const int error = ::posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        throw Error("cannot start {}: {}", words[0], std::generic_category().message(error));
    }
    children.push_back(child);
}

}  // namespace

std::vector<int> OtherRunningCopies() {
    const Program own = ProgramOf("/proc/self");
    std::vector<int> ids;
    // An empty path would equal that of any process whose link is unreadable, so no copies are
    // reported.
    if (own.file.empty()) return ids;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator("/proc", ignored)) {
        const auto id = ParseInt(entry.path().filename().string());
        // Names such as "cpuinfo" and "self" are no numbers and drop out before anything is read
        // from them.
        if (id && *id != ::getpid() && ProgramOf(entry.path()) == own) ids.push_back(*id);
    }
    return ids;
}

bool EndProcess(int id) {
    // Zero and negative ids would mean whole groups of processes.
    return id > 0 && ::kill(id, SIGKILL) == 0;
}

void OpenAddress(const std::string& address) {
    const size_t colon = address.find(':');
    // Lowered so that "FILE:" is recognised as "file". In "./a:b" the part before the colon holds
    // a slash, so it is no scheme.
    const std::string scheme = ToLower(address.substr(0, colon));
    const bool hasScheme =
        colon != std::string::npos &&
        scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == std::string::npos;
    if (!hasScheme || scheme.empty() || scheme.starts_with('-') || scheme == "file")
        throw Error("\"{}\" is no address to open", address);
    Spawn({"xdg-open", address});
}

void OpenWithSystem(const std::string& target) {
    if (target.empty()) throw Error("there is nothing to open");
    if (FileExists(target) && ::access(target.c_str(), X_OK) == 0) {
        // Made absolute because `posix_spawnp` searches PATH for a name without a slash and could
        // start a different program.
        Spawn({fs::absolute(target).string()});
    } else {
        // The opener would take a leading "-" for an option.
        Spawn({"xdg-open", target.starts_with('-') ? "./" + target : target});
    }
}

}  // namespace engine
