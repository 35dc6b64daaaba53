/*
 * Reads the system's tables under /proc/self to show which descriptors the process holds and which
 * TCP connections are listed. A test takes a list from OpenDescriptors first and later hands it to
 * DescriptorsOpenedSince, which lists again until nothing new is left or the time is up.
 * ConnectionsToPort counts rows that ReadSocketTable has split into fields.
 */
#include "tests/support/OpenDescriptors.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace engine {

std::vector<std::string> OpenDescriptors() {
    std::vector<std::string> targets;
    // The listing's own descriptor is open while it runs, and is not there afterwards.
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) entries.push_back(entry);
    for (const auto& entry : entries) {
        std::error_code closedSinceListed;
        // A descriptor may close between the listing and this call; the error code makes that a
        // skipped entry instead of an exception.
        std::string target = std::filesystem::read_symlink(entry, closedSinceListed);
        if (!closedSinceListed) targets.push_back(std::move(target));
    }
    // DescriptorsOpenedSince needs sorted lists for its set_difference. Duplicates stay in: a path
    // held once before and twice now is reported once.
    std::ranges::sort(targets);
    return targets;
}

std::vector<std::string> DescriptorsOpenedSince(const std::vector<std::string>& before) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    std::vector<std::string> opened;
    do {
        opened.clear();
        std::ranges::set_difference(OpenDescriptors(), before, std::back_inserter(opened));
        if (opened.empty()) break;
        std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return opened;
}

std::vector<SocketRow> ReadSocketTable(const std::string& path) {
    std::vector<SocketRow> rows;
    std::ifstream lines(path);
    std::string line;
    std::getline(lines, line);  // the headings
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        SocketRow row;
        std::string slot, state, queues, timer, retransmits, user, timeout;
        fields >> slot >> row.local >> row.remote >> state >> queues >> timer >> retransmits >> user >>
            timeout >> row.inode;
        // A row that ends before the inode column is dropped.
        if (!fields) continue;
        // The state is written in hexadecimal, so "0A" becomes 10.
        row.state = std::stoi(state, nullptr, 16);
        rows.push_back(std::move(row));
    }
    return rows;
}

int ConnectionsToPort(int port) {
    int count = 0;
    for (const char* table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
        for (const SocketRow& row : ReadSocketTable(table)) {
            // The port follows the colon, in hexadecimal: "0100007F:1F90" gives "1F90", which is
            // 8080.
            const int remotePort = std::stoi(row.remote.substr(row.remote.find(':') + 1), nullptr, 16);
            if (remotePort == port && row.inode != "0") ++count;
        }
    }
    return count;
}

}  // namespace engine
