/*
 * Serves set replies over plain sockets, with one thread that accepts and one for each connection.
 * A conversation reads a request, records it and looks up its reply in `ReplyTo`, then sends it in
 * `Answer`, and goes on until either side is done. One mutex guards the replies, the requests, the
 * list of sockets and the two flags, and `changed` wakes the replies that wait for `Resume` or for
 * the end. Sockets stay open until the destructor has joined the threads that use them.
 */
#include "tests/support/web/TestServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

/// A socket bound to a free loopback port, and that port.
std::pair<int, int> BindLoopback() {
    const int bound = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(bound, generic, size) != 0 || getsockname(bound, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot bind a loopback port");
    }
    return {bound, ntohs(address.sin_port)};
}

bool SendAll(int socket, std::string_view data) {
    while (!data.empty()) {
        // A client that has gone away gives an error here; without the flag, SIGPIPE would end the
        // test program. `send` may also take only part of the data, hence the loop.
        const ssize_t sent = send(socket, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data.remove_prefix(sent);
    }
    return true;
}

bool ReceiveMore(int socket, std::string& received) {
    std::array<char, 4096> buffer{};
    const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
    if (count > 0) received.append(buffer.data(), count);
    return count > 0;
}

std::size_t BodyLength(const std::string& head) {
    constexpr std::string_view Name = "Content-Length: ";
    const std::size_t at = head.find(Name);
    // A request without this header, such as a plain GET, has no body to wait for. The name is
    // matched in exactly this spelling.
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + Name.size()));
}

std::optional<TestServer::Request> ReceiveRequest(int socket) {
    constexpr std::string_view HeadEnd = "\r\n\r\n";
    std::string received;
    while (received.find(HeadEnd) == std::string::npos) {
        if (!ReceiveMore(socket, received)) return std::nullopt;
    }
    TestServer::Request request;
    request.head = received.substr(0, received.find(HeadEnd) + HeadEnd.size());
    // The last read may have gone past the head, so what follows it is the start of the body, and
    // the loop below fetches only the rest.
    request.body = received.substr(request.head.size());
    std::istringstream(request.head) >> request.method >> request.target;
    while (request.body.size() < BodyLength(request.head)) {
        if (!ReceiveMore(socket, request.body)) return std::nullopt;
    }
    return request;
}

std::string HeadOf(const TestServer::Reply& reply) {
    // A body of 1000 bytes with 3 copies announces 3000.
    const std::string length = reply.manner == TestServer::Manner::NoLength
                                   ? "Connection: close"
                                   : fmt::format("Content-Length: {}", reply.body.size() * reply.copies);
    return fmt::format("HTTP/1.1 {} Status\r\n{}\r\n{}\r\n", reply.status, length, reply.headerLines);
}

}  // namespace

// The socket is bound but never listens, so the system refuses connections to it. All calls in a
// process share the one port.
std::string TestServer::RefusedUrl() {
    // The port stays bound, so that no server of a test running beside this one can take it.
    static const int port = BindLoopback().second;
    return fmt::format("http://127.0.0.1:{}/refused", port);
}

TestServer::TestServer() {
    std::tie(listener, port) = BindLoopback();
    listen(listener, SOMAXCONN);
    acceptor = std::thread([this] { Accept(); });
}

TestServer::~TestServer() {
    // Wakes `accept4` with an error, which ends the acceptor. After the join no sockets or
    // conversations are added, so the loops below need no lock.
    shutdown(listener, SHUT_RDWR);
    acceptor.join();
    close(listener);
    {
        const std::scoped_lock lock(mutex);
        // Set under the lock, so that `AwaitResume` cannot miss the notice between its check and
        // its sleep.
        isEnding = true;
    }
    changed.notify_all();
    // Ends any `recv` or `send` that still blocks a conversation. Closing waits for the joins, or
    // a number could be reused while a thread still works with it.
    for (const int socket : sockets) shutdown(socket, SHUT_RDWR);
    for (std::thread& conversation : conversations) conversation.join();
    for (const int socket : sockets) close(socket);
}

std::string TestServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mutex);
    replies[path] = std::move(reply);
    return Url(path);
}

std::string TestServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

void TestServer::Resume() {
    const std::scoped_lock lock(mutex);
    isResumed = true;
    changed.notify_all();
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

std::size_t TestServer::ConnectionCount() const {
    const std::scoped_lock lock(mutex);
    // Counts ended connections too, since sockets leave the list only with the server. Two
    // requests over one kept connection count as 1.
    return sockets.size();
}

void TestServer::Accept() {
    for (int socket = 0; (socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const int on = 1;
        // Head and body go out in separate sends, and a small body could otherwise be held back
        // until the client acknowledges the head.
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const std::scoped_lock lock(mutex);
        sockets.push_back(socket);
        conversations.emplace_back([this, socket] { Converse(socket); });
    }
}

void TestServer::Converse(int socket) {
    while (const std::optional<Request> request = ReceiveRequest(socket)) {
        if (!Answer(socket, ReplyTo(*request))) break;
    }
    // Tells the client that the connection is over, but leaves the descriptor to the destructor,
    // which still has it in `sockets`.
    shutdown(socket, SHUT_RDWR);
}

TestServer::Reply TestServer::ReplyTo(const Request& request) {
    const std::scoped_lock lock(mutex);
    // Recorded before the reply goes out, so a client that has its answer finds its request in
    // `Requests`.
    requests.push_back(request);
    // "/a?v=2" looks up "/a". Without a "?", `find` gives `npos` and `substr` keeps the whole
    // target.
    const auto found = replies.find(request.target.substr(0, request.target.find('?')));
    // Returned as a copy, so that sending needs no lock and `Serve` may replace the reply
    // meanwhile.
    return found != replies.end() ? found->second : Reply{.status = 404, .body = "<html>Not found</html>"};
}

bool TestServer::Answer(int socket, const Reply& reply) {
    if (reply.manner == Manner::Silent && !AwaitResume()) return false;
    if (!SendAll(socket, HeadOf(reply))) return false;

    const std::string_view body = reply.body;
    if (reply.manner == Manner::CutShort || reply.manner == Manner::Stall) {
        // The head has already announced the full length: of 5 bytes, 2 go out now. `CutShort`
        // then stops at the second condition and returns false, which closes the connection, while
        // `Stall` waits and sends the other 3.
        const std::size_t half = body.size() / 2;
        return SendAll(socket, body.substr(0, half)) && reply.manner == Manner::Stall && AwaitResume() &&
               SendAll(socket, body.substr(half));
    }
    for (std::uint64_t copy = 0; copy < reply.copies; ++copy) {
        if (!SendAll(socket, body)) return false;
    }
    // Without a length, only closing the connection marks the end of the body.
    return reply.manner != Manner::NoLength;
}

bool TestServer::AwaitResume() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return isResumed || isEnding; });
    // The end wins over an earlier `Resume`, so no reply goes on while the server is being
    // destroyed.
    return !isEnding;
}

}  // namespace engine
