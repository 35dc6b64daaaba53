#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "engine/net/Http.h"

namespace engine {

/// Why a blocking request failed. The numbers reach the scripts; those left out cannot arise here.
enum class HttpFailure {
    NameResolution = 1,
    Connect = 2,
    Receive = 3,
    Send = 4,
    Cancelled = 6,
    ErrorStatus = 7,
    ConnectionClosed = 8,
    Trust = 9,
    SecureChannel = 10,
    ProtocolViolation = 11,
    Timeout = 14,
    ProxyNameResolution = 15,
    Unclassified = 16,
};

class HttpError : public std::runtime_error {
public:
    HttpError(HttpFailure failure, const std::string& text) : std::runtime_error(text), failure(failure) {}

    HttpFailure Failure() const { return failure; }

private:
    HttpFailure failure;
};

/// What an `HttpStream` asks for. A negative time limit is none.
struct HttpStreamRequest {
    std::string url;
    HttpHeaders headers;
    bool keepAlive = true;
    bool useProxy = true;                           ///< The proxy that the environment names, if any.
    int connectionLimit = 100;                      ///< Waits while this many streams to the server are open.
    std::chrono::milliseconds timeout{100'000};     ///< Until the body begins.
    std::chrono::milliseconds readTimeout{30'000};  ///< For each `Read`.
};

/// The blocking HTTP client, for worker threads: one GET whose body the caller reads at its own pace.
///
/// Every failure is an `HttpError`. A stop requested through the token ends any wait at once, as `Cancelled`.
class HttpStream {
public:
    static constexpr const char* ShortBodyText = "Read Data Error.";

    /// Sends the request and waits for the response. An error status is a failure.
    HttpStream(const HttpStreamRequest& request, std::stop_token stop);
    ~HttpStream();

    int Status() const;
    /// None when the response does not give it.
    std::optional<std::uint64_t> ContentLength() const;

    /// Waits for more of the body and returns how many bytes it put into `buffer`; 0 at the end. A body that
    /// the server cuts short fails as `Unclassified`, with the text `ShortBodyText`.
    std::size_t Read(std::span<char> buffer);

private:
    class Connection;
    std::unique_ptr<Connection> connection;
};

}  // namespace engine
