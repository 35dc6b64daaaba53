/*
 * Turns libcurl's non-blocking transfer into a blocking reader. The constructor waits for a place
 * among the streams open to the server, starts the GET and returns once the body begins or has
 * ended. Each read then drives the transfer on the caller's own thread, through a buffer that
 * libcurl's write callback fills. Between streams, only the table of open streams per server is
 * shared, under its mutex.
 */
#include "engine/net/HttpStream.h"

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>

#include "engine/base/Immortal.h"
#include "engine/net/Curl.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// The deadline is looked at between polls, so this bounds how late a time-out is noticed.
constexpr int LongestPollMs = 50;
/// With this much unread, the socket is left alone, so that a slow reader slows the server down.
constexpr std::size_t ReadAheadBytes = std::size_t{512} * 1024;

// A negative limit becomes a year rather than the largest duration, which would overflow when
// added to the current time.
Clock::time_point DeadlineAfter(std::chrono::milliseconds limit) {
    constexpr std::chrono::years Never{1};
    return Clock::now() + (limit.count() < 0 ? std::chrono::milliseconds(Never) : limit);
}

HttpError Cancelled() {
    return {HttpFailure::Cancelled, "The request was cancelled."};
}

HttpError TimedOut() {
    return {HttpFailure::Timeout, "The operation has timed out."};
}

HttpFailure Classify(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST: return HttpFailure::NameResolution;
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpFailure::ProxyNameResolution;
        case CURLE_COULDNT_CONNECT: return HttpFailure::Connect;
        case CURLE_RECV_ERROR: return HttpFailure::Receive;
        case CURLE_SEND_ERROR: return HttpFailure::Send;
        // With CURLOPT_FAILONERROR set, a status of 400 or above arrives as this code.
        case CURLE_HTTP_RETURNED_ERROR:
        case CURLE_TOO_MANY_REDIRECTS: return HttpFailure::ErrorStatus;
        case CURLE_GOT_NOTHING: return HttpFailure::ConnectionClosed;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE: return HttpFailure::Trust;
        case CURLE_SSL_CONNECT_ERROR: return HttpFailure::SecureChannel;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM: return HttpFailure::ProtocolViolation;
        case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
        default: return HttpFailure::Unclassified;
    }
}

struct OpenStreams {
    std::mutex mutex;
    std::condition_variable_any oneClosed;
    std::map<std::string, int> countByServer;
};

/// A place among the streams that may be open to one server at a time.
class ServerSlot {
public:
    ServerSlot(const HttpStreamRequest& request, Clock::time_point deadline, const std::stop_token& stop)
        : server(request.url.substr(0, request.url.find('/', std::string_view("https://").size()))) {
        std::unique_lock lock(openStreams.mutex);
        const auto isFree = [&] {
            // A limit of 0 or less still lets one stream through; otherwise the wait could never
            // succeed.
            return openStreams.countByServer[server] < std::max(request.connectionLimit, 1);
        };
        // False means that no place came free, whether through a stop or the deadline, so the
        // token tells which.
        if (!openStreams.oneClosed.wait_until(lock, stop, deadline, isFree)) {
            throw stop.stop_requested() ? Cancelled() : TimedOut();
        }
        ++openStreams.countByServer[server];
    }

    ServerSlot(const ServerSlot&) = delete;
    ServerSlot& operator=(const ServerSlot&) = delete;

    ~ServerSlot() {
        const std::scoped_lock lock(openStreams.mutex);
        if (--openStreams.countByServer[server] == 0) openStreams.countByServer.erase(server);
        // Waiters for different servers share this condition, so waking just one might pick a
        // thread whose server is still full.
        openStreams.oneClosed.notify_all();
    }

private:
    OpenStreams& openStreams = Immortal<OpenStreams>();
    std::string server;
};

}  // namespace

class HttpStream::Connection {
public:
    Connection(const HttpStreamRequest& request, Clock::time_point deadline, std::stop_token stopToken)
        : stop(std::move(stopToken)),
          readTimeout(request.readTimeout),
          slot(request, deadline, stop),
          easy(request.url, request.headers) {
        easy.SendBodyTo(*this);
        // Makes an error status end the transfer as a failure instead of delivering the error page
        // as the body.
        easy.Set(CURLOPT_FAILONERROR, 1L);
        // An empty string turns off proxies, including those named by the environment.
        if (!request.useProxy) easy.Set(CURLOPT_PROXY, "");
        curl_multi_add_handle(multi.get(), easy.Handle());
    }

    // The handle has to leave the multi handle before either is freed, and this body runs before
    // the members are destroyed.
    ~Connection() { curl_multi_remove_handle(multi.get(), easy.Handle()); }

    // Called by libcurl from within `curl_multi_perform`. Returning less than the full size would
    // abort the transfer.
    std::size_t Receive(std::string_view data) {
        unread += data;
        return data.size();
    }

    /// Returns when there are bytes to read or the body has ended well.
    void AwaitData(Clock::time_point deadline) {
        while (true) {
            if (stop.stop_requested()) throw Cancelled();
            TakeWhatHasArrived();
            // Unread bytes go first, so what arrived before a failure is still delivered and the
            // failure surfaces on a later read. While the transfer runs, `result` is empty and
            // equals no code.
            if (!unread.empty() || result == CURLE_OK) return;
            if (result == CURLE_PARTIAL_FILE) throw HttpError(HttpFailure::Unclassified, ShortBodyText);
            if (result) throw HttpError(Classify(*result), easy.Describe(*result));
            if (Clock::now() >= deadline) throw TimedOut();

            // Lets a stop from another thread interrupt the poll. If the stop came just before
            // this line, the callback runs at once and the poll returns immediately.
            const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
            curl_multi_poll(multi.get(), nullptr, 0, LongestPollMs, nullptr);
        }
    }

    std::size_t Read(std::span<char> buffer) {
        // Each read gets a fresh time limit, so a long body may take longer in total.
        AwaitData(DeadlineAfter(readTimeout));
        const std::size_t count = unread.copy(buffer.data(), buffer.size());
        unread.erase(0, count);
        return count;
    }

    const CurlEasy& Easy() const { return easy; }

private:
    void TakeWhatHasArrived() {
        // Repeats while bytes keep coming, and ends when the transfer is over, nothing new arrived
        // or enough is unread. The last round may overshoot `ReadAheadBytes`, as the size is
        // checked between rounds.
        while (!result && unread.size() < ReadAheadBytes) {
            const std::size_t before = unread.size();
            int count = 0;
            curl_multi_perform(multi.get(), &count);
            if (const CURLMsg* message = curl_multi_info_read(multi.get(), &count))
                result = message->data.result;
            if (unread.size() == before) return;
        }
    }

    std::stop_token stop;
    std::chrono::milliseconds readTimeout;
    // Members are built in this order: the place is won before any libcurl handle exists, and it
    // is given back only after both handles are gone.
    ServerSlot slot;
    CurlMulti multi = MakeCurlMulti();
    CurlEasy easy;
    std::string unread;
    std::optional<CURLcode> result;
};

HttpStream::HttpStream(const HttpStreamRequest& request, std::stop_token stop) {
    if (!IsHttpUrl(request.url)) {
        throw HttpError(HttpFailure::Unclassified,
                        fmt::format("\"{}\" is not an HTTP address.", request.url));
    }
    HttpStreamRequest sent = request;
    // Replaces a `Connection` header that the caller may have set, in the copy only.
    if (!request.keepAlive) SetHttpHeader(sent.headers, "Connection", "close");

    // One deadline covers both the wait for a place and the wait for the body to begin.
    const Clock::time_point deadline = DeadlineAfter(request.timeout);
    connection = std::make_unique<Connection>(sent, deadline, std::move(stop));
    connection->AwaitData(deadline);
}

HttpStream::~HttpStream() = default;

int HttpStream::Status() const {
    return connection->Easy().Status();
}

std::optional<std::uint64_t> HttpStream::ContentLength() const {
    return connection->Easy().ContentLength();
}

std::size_t HttpStream::Read(std::span<char> buffer) {
    return connection->Read(buffer);
}

}  // namespace engine
