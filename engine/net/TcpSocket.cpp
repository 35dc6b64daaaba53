#include "engine/net/TcpSocket.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "engine/base/Error.h"
#include "engine/net/NameLookUp.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int socketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

[[noreturn]] void Fail(std::string_view action, int error = errno) {
    throw Error("cannot {}: {}", action, std::generic_category().message(error));
}

bool ShouldTryLater() {
    return errno == EAGAIN || errno == EINTR;
}

AddressList AddressOf(const IpAddress& address, int port) {
    if (!std::in_range<std::uint16_t>(port)) throw Error("{} is not a port", port);
    AddressList parsed = ParseAddress(address.text, port);
    if (!parsed) throw Error("\"{}\" is not an address", address.text);
    return parsed;
}

}  // namespace

IpAddress IpAddress::Resolve(const std::string& host, Clock::time_point deadline,
                             const std::stop_token& stop) {
    const bool inBrackets = host.starts_with('[') && host.ends_with(']');
    return LookUpHost(inBrackets ? host.substr(1, host.size() - 2) : host, deadline, stop);
}

TcpSocket::TcpSocket(AddressFamily family)
    : TcpSocket(::socket(family == AddressFamily::Ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | socketFlags, 0)) {}

TcpSocket::TcpSocket(int descriptor) : descriptor(descriptor) {
    if (descriptor < 0) Fail("make a socket");
    SetOption(IPPROTO_TCP, TCP_NODELAY, 1);
}

TcpSocket::TcpSocket(TcpSocket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
    std::swap(descriptor, other.descriptor);
    return *this;
}

TcpSocket::~TcpSocket() {
    if (descriptor >= 0) ::close(descriptor);
}

void TcpSocket::SetOption(int level, int name, int value) {
    ::setsockopt(descriptor, level, name, &value, sizeof value);
}

void TcpSocket::SetReceiveBufferSize(int bytes) {
    SetOption(SOL_SOCKET, SO_RCVBUF, bytes);
}

bool TcpSocket::Connect(const IpAddress& address, int port, std::chrono::milliseconds timeout) {
    const AddressList peer = AddressOf(address, port);
    int error = ::connect(descriptor, peer->ai_addr, peer->ai_addrlen) == 0 ? 0 : errno;
    if (error == 0 || error == ECONNREFUSED) return error == 0;
    if (error != EINPROGRESS) Fail(fmt::format("connect to port {} of {}", port, address.text), error);

    socklen_t size = sizeof error;
    return WaitUntilWritable(Clock::now() + timeout) &&
           ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

void TcpSocket::Listen(const IpAddress& address, int port) {
    const AddressList own = AddressOf(address, port);
    SetOption(SOL_SOCKET, SO_REUSEADDR, 1);
    if (::bind(descriptor, own->ai_addr, own->ai_addrlen) != 0 || ::listen(descriptor, SOMAXCONN) != 0) {
        const int error = errno;
        Fail(fmt::format("listen on port {} of {}", port, address.text), error);
    }
}

int TcpSocket::LocalPort() const {
    // The port has the same place in the addresses of both families, and this one is the longer.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0) Fail("tell the port");
    return ntohs(address.sin6_port);
}

std::optional<TcpSocket> TcpSocket::Accept() {
    const int accepted = ::accept4(descriptor, nullptr, nullptr, socketFlags);
    if (accepted < 0) return std::nullopt;
    return TcpSocket(accepted);
}

void TcpSocket::Send(std::string_view bytes, Clock::time_point deadline) {
    bytes.remove_prefix(SendSome(bytes));
    while (!bytes.empty()) {
        if (!WaitUntilWritable(deadline)) throw Error("cannot send: the peer took no more bytes in time");
        bytes.remove_prefix(SendSome(bytes));
    }
}

std::size_t TcpSocket::SendSome(std::string_view bytes) {
    const ssize_t count = ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (!ShouldTryLater()) Fail("send");
    return 0;
}

std::optional<std::string_view> TcpSocket::Receive(std::span<char> buffer) {
    const ssize_t count = ::recv(descriptor, buffer.data(), buffer.size(), 0);
    if (count == 0) return std::nullopt;
    if (count < 0 && !ShouldTryLater()) Fail("receive");
    return std::string_view(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
}

void TcpSocket::Shutdown() {
    ::shutdown(descriptor, SHUT_RDWR);
}

bool TcpSocket::WaitUntilWritable(Clock::time_point deadline) const {
    for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1;
        pollfd wanted{descriptor, POLLOUT, 0};
        const int ready = ::poll(&wanted, 1, static_cast<int>(std::min<std::int64_t>(left, INT_MAX)));
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) Fail("wait for the socket");
    }
    return false;
}

}  // namespace engine
