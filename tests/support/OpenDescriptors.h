#pragma once

#include <string>
#include <vector>

namespace engine {

/// What each open descriptor of this process is, as the system names it ("socket:[INODE]", "pipe:[INODE]", a
/// path), in order.
std::vector<std::string> OpenDescriptors();

/// Those of the open descriptors that `before` does not hold, once they are no more than those or a few
/// seconds of real time have passed: a worker thread may close its part a little after a request has ended.
std::vector<std::string> DescriptorsOpenedSince(const std::vector<std::string>& before);

/// A row of one of the system's socket tables, such as "/proc/self/net/tcp".
struct SocketRow {
    std::string
        local;  ///< As the table writes it, such as "0100007F:1F90": the address's words, then the port.
    std::string remote;  ///< The same.
    int state = 0;       ///< The TCP state's number, for the tables of TCP.
    std::string inode;   ///< "socket:[INODE]" names it among the descriptors; 0 once no descriptor holds it.
};

/// The rows of that table; none when it cannot be read.
std::vector<SocketRow> ReadSocketTable(const std::string& path);

/// How many TCP connections of this process to that port are still held by a descriptor; one that was closed
/// may linger in the system for a while, but without one.
int ConnectionsToPort(int port);

}  // namespace engine
