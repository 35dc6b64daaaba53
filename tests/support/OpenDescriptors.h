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

/// How many TCP connections of this process to that port are still held by a descriptor; one that was closed
/// may linger in the system for a while, but without one.
int ConnectionsToPort(int port);

}  // namespace engine
