#include "engine/net/Ping.h"

#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <optional>
#include <random>
#include <span>

#include "engine/base/Error.h"
#include "engine/base/ThreadPool.h"
#include "engine/net/NameLookUp.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds Patience{5};
constexpr int PollMs = 20;

/// An ICMP header and a payload by which the answer is recognised.
struct Echo {
    std::uint8_t type = 0;
    std::uint8_t code = 0;
    std::uint16_t checksum = 0;
    std::uint32_t identifierAndSequence = 0;
    std::uint64_t payload = 0;
};

Echo MakeEcho(bool isIpv6) {
    Echo echo;
    echo.type = isIpv6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO;
    echo.payload = std::random_device()();

    const auto words = std::bit_cast<std::array<std::uint16_t, sizeof(Echo) / 2>>(echo);
    std::uint32_t sum = std::accumulate(words.begin(), words.end(), std::uint32_t{0});
    while (sum > 0xffff) sum = (sum & 0xffff) + (sum >> 16);
    echo.checksum = static_cast<std::uint16_t>(~sum);
    return echo;
}

class IcmpSocket {
public:
    explicit IcmpSocket(const addrinfo& address) : isIpv6(address.ai_family == AF_INET6) {
        // Ordinary users may be allowed datagram sockets, and the administrator raw ones.
        const int protocol = isIpv6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP};
        descriptor = socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, protocol);
        if (descriptor < 0) descriptor = socket(address.ai_family, SOCK_RAW | SOCK_CLOEXEC, protocol);
        isConnected = descriptor >= 0 && connect(descriptor, address.ai_addr, address.ai_addrlen) == 0;
    }

    IcmpSocket(const IcmpSocket&) = delete;
    IcmpSocket& operator=(const IcmpSocket&) = delete;

    ~IcmpSocket() {
        if (descriptor >= 0) close(descriptor);
    }

    std::optional<Clock::duration> RoundTrip(const std::stop_token& stop) const {
        const Echo echo = MakeEcho(isIpv6);
        const Clock::time_point start = Clock::now();
        if (!isConnected || send(descriptor, &echo, sizeof echo, 0) < 0) return std::nullopt;
        while (!stop.stop_requested() && Clock::now() - start < Patience) {
            if (ReceiveAnswerTo(echo)) return Clock::now() - start;
        }
        return std::nullopt;
    }

private:
    bool ReceiveAnswerTo(const Echo& echo) const {
        pollfd readable{descriptor, POLLIN, 0};
        if (poll(&readable, 1, PollMs) <= 0) return false;

        // A raw socket puts the IP header first, so the echo is found from the end.
        std::array<std::uint8_t, 128> packet{};
        const ssize_t size = recv(descriptor, packet.data(), packet.size(), MSG_DONTWAIT);
        if (size < static_cast<ssize_t>(sizeof(Echo))) return false;
        std::array<std::uint8_t, sizeof(Echo)> tail{};
        std::ranges::copy(std::span(packet).first(size).last(tail.size()), tail.begin());

        const auto answer = std::bit_cast<Echo>(tail);
        return answer.type == (isIpv6 ? ICMP6_ECHO_REPLY : ICMP_ECHOREPLY) && answer.payload == echo.payload;
    }

    bool isIpv6;
    int descriptor = -1;
    bool isConnected = false;
};

std::optional<Clock::duration> MeasureRoundTrip(const std::string& host, const std::stop_token& stop) {
    // The pool's end stops the wait for the look-up too, so that a silent name server does not hold up a
    // quit.
    std::string address;
    try {
        address = IpAddress::Resolve(host, Clock::now() + Patience, stop).text;
    } catch (const Error&) {
        return std::nullopt;
    }
    const AddressList addresses = ParseAddress(address, 0);
    if (!addresses) return std::nullopt;
    return IcmpSocket(*addresses).RoundTrip(stop);
}

}  // namespace

Ping::Ping(std::string host) {
    ThreadPool::Shared().Run([host = std::move(host), result = time](const std::stop_token& stop) {
        if (const auto roundTrip = MeasureRoundTrip(host, stop)) {
            *result = static_cast<int>(std::chrono::round<std::chrono::milliseconds>(*roundTrip).count());
        }
    });
}

}  // namespace engine
