#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Http.h"
#include "engine/net/WebResult.h"

namespace engine {

/// What a `WebRequest` shares with the thread that does its work: the order, the body on its way and the
/// outcome. It holds nothing that belongs to the main thread, so either side may be the last to let go of it.
class Transfer {
public:
    struct Order {
        std::string url;
        HttpHeaders headers = {};
        std::optional<std::string> postBody = {};
        std::chrono::seconds timeout = {};  ///< For the whole transfer; 0 is none.
        std::string filePath = {};          ///< When set, the body goes there instead of into memory.
        bool isStreamed = false;            ///< The main thread takes the body while it arrives.
    };

    struct Outcome {
        WebResult result = WebResult::InProgress;
        int status = 0;
        std::string error = {};
    };

    /// The bytes since the last `Collect`, and the outcome once there is one.
    struct News {
        std::string body;
        Outcome outcome;
    };

    /// `notify` is called, on any thread, when `Collect` has something new.
    Transfer(Order order, std::function<void()> notify);

    const Order& GetOrder() const { return order; }
    std::uint64_t ReceivedBytes() const { return receivedBytes; }
    std::optional<std::uint64_t> ContentLength() const;
    bool HasEnded() const;

    /// For the main thread. Once the transfer has ended, in whatever way, its file is not touched again.
    void OpenFile();
    News Collect();

    /// For the working thread. While the transfer is full, the main thread has yet to collect what is there.
    void SetContentLength(std::uint64_t length);
    bool IsFull() const;
    /// Returns false when the transfer has ended.
    bool Write(std::string_view data);

    /// Only the first outcome counts.
    void End(Outcome ending);

private:
    void EndLocked(Outcome ending);
    Outcome FileFailure() const;

    const Order order;
    const std::function<void()> notify;
    std::atomic<std::uint64_t> receivedBytes = 0;

    mutable std::mutex mutex;
    std::optional<std::uint64_t> contentLength;
    std::ofstream file;
    std::string body;
    Outcome outcome;
};

}  // namespace engine
