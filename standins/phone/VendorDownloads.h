#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <stop_token>

#include "engine/base/ThreadPool.h"
#include "standins/phone/StandInJava.h"

namespace standin {

/// The phone vendor's download service: real HTTP, with notifications on threads of its own. A failure's code
/// is that of `engine::HttpFailure`. A paused request starts over when it is resumed.
class VendorDownloads {
public:
    /// The codes of its result class.
    enum Code { Success = 0, Paused = 100, Cancelled = 101, Refused = 102 };
    enum class Fault { None, NoManager, NoResult, RefusesRequests, NoResponseOnFailure };

    explicit VendorDownloads(StandInJava& java);

    std::atomic<Fault> fault = Fault::None;
    /// How long a server may be silent. Read when a request starts.
    std::chrono::milliseconds patience = std::chrono::seconds(30);

private:
    struct Run;

    engine::JavaObject NewManager();
    engine::JavaObject NewRequestBuilder();
    engine::JavaObject Start(const engine::JavaObject& request, const engine::JavaObject& callback);
    engine::JavaObject Stop(std::int64_t requestId, Code reason);
    void Work(const std::shared_ptr<Run>& run, const std::stop_token& ending);
    void Forget(const std::shared_ptr<Run>& run);

    std::atomic<std::int64_t> lastRequestId = 0;
    std::mutex mutex;
    std::map<std::int64_t, std::shared_ptr<Run>> running;
    engine::ThreadPool workers;
};

}  // namespace standin
