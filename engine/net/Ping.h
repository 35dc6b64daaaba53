#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace engine {

/// One ICMP echo, sent in the background and polled by its owner. Where the system allows the process no
/// ICMP, or the host is unknown or silent, it is never done. It runs on the shared thread pool, so it may be
/// dropped before its answer comes; any thread may poll it.
class Ping {
public:
    /// `host` is a name or an IPv4 or IPv6 address.
    explicit Ping(std::string host);

    bool IsDone() const { return Time() >= 0; }
    /// The round trip in milliseconds; -1 until it is done.
    int Time() const { return *time; }

private:
    std::shared_ptr<std::atomic<int>> time = std::make_shared<std::atomic<int>>(-1);
};

}  // namespace engine
