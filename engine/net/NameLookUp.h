#pragma once

// Private to engine/net.

#include <netdb.h>

#include <chrono>
#include <memory>
#include <stop_token>
#include <string>

#include "engine/net/TcpSocket.h"

namespace engine {

using AddressList = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

/// The stream socket addresses of an address's text and port; none when the text is no address. It never asks
/// a name server.
AddressList ParseAddress(const std::string& text, int port);

/// The text itself when it is an IPv4 or IPv6 address, at once; otherwise the first address that the system's
/// resolver finds for that name, waiting no longer than `deadline`, a stop or a quit of the program.
///
/// The resolver cannot be interrupted, and a name server that never answers holds it for its own time-outs,
/// 10 s and more. So each name is looked up on a thread of its own, which finishes alone when nobody waits
/// for it any more, and callers that ask for a name that is still being looked up wait for that same look-up.
/// A game that retries a dead name keeps one look-up of it, whose thread ends when the resolver gives up.
///
/// Throws an Error that says why there is no address.
IpAddress LookUpHost(const std::string& host, std::chrono::steady_clock::time_point deadline,
                     const std::stop_token& stop);

}  // namespace engine
