#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine {

enum class AddressFamily { Ipv4, Ipv6 };

struct IpAddress {
    /// The text itself when it is an address, at once; otherwise the first address of that name, for which it
    /// waits until `deadline` or a stop at the most. Throws when there is none by then.
    static IpAddress Resolve(const std::string& host, std::chrono::steady_clock::time_point deadline,
                             const std::stop_token& stop = {});

    AddressFamily family = AddressFamily::Ipv4;
    std::string text;
};

/// One TCP socket, with the no-delay option on. A failure is an Error, never a signal. One thread may receive
/// while another sends.
class TcpSocket {
public:
    explicit TcpSocket(AddressFamily family);
    TcpSocket(TcpSocket&& other) noexcept;
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    ~TcpSocket();

    void SetReceiveBufferSize(int bytes);

    /// False when the peer refuses or the time runs out. Throws when the attempt cannot even begin. Here and
    /// in `Listen`, the address is never looked up: its text must be an address.
    bool Connect(const IpAddress& address, int port, std::chrono::milliseconds timeout);

    /// Port 0 takes a free one, which `LocalPort` then tells.
    void Listen(const IpAddress& address, int port);
    int LocalPort() const;

    /// None when nobody is waiting.
    std::optional<TcpSocket> Accept();

    /// Blocks until every byte is handed to the system. Throws when that has not happened by `deadline`; some
    /// of the bytes may have gone by then.
    void Send(std::string_view bytes,
              std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

    /// Never blocks; returns how many bytes were taken.
    std::size_t SendSome(std::string_view bytes);

    /// Never blocks. The bytes that have arrived, as a part of `buffer` that may be empty; none once the peer
    /// has closed in good order.
    std::optional<std::string_view> Receive(std::span<char> buffer);

    /// Ends both directions. Failures are ignored.
    void Shutdown();

    /// For `poll`.
    int Descriptor() const { return descriptor; }

private:
    explicit TcpSocket(int descriptor);

    void SetOption(int level, int name, int value);
    bool WaitUntilWritable(std::chrono::steady_clock::time_point deadline) const;

    int descriptor;
};

}  // namespace engine
