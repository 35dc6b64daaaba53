/*
 * Resolves host names without letting a stuck resolver hold the caller. A numeric address is
 * answered at once; for a name, the caller joins a look-up already underway or starts a detached
 * thread for it. That thread calls the resolver unlocked, then stores the answer and wakes the
 * waiters under the shared mutex. Nothing is cached: an answered look-up leaves the table, and the
 * next call asks again.
 */
#include "engine/net/NameLookUp.h"

#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// A signal's quit only raises a flag, which the wait looks at this often.
constexpr std::chrono::milliseconds QuitCheckInterval{50};

/// One call of the resolver, shared by all who wait for its answer.
struct LookUp {
    // All three fields are guarded by the mutex of `Underway`. Once `isDone` is set, an empty
    // `address` means that `failure` holds the reason.
    bool isDone = false;
    std::optional<IpAddress> address;
    std::string failure;
};

/// The names being looked up now. Never destroyed, since a look-up's thread may outlive everything else.
struct Underway {
    std::mutex mutex;
    std::condition_variable_any answered;
    std::map<std::string, std::shared_ptr<LookUp>> byName;
};

IpAddress ToIpAddress(const addrinfo& found) {
    // NI_NUMERICHOST writes the address in digits, so no reverse look-up takes place.
    char text[NI_MAXHOST] = {};
    ::getnameinfo(found.ai_addr, found.ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    return {found.ai_family == AF_INET6 ? AddressFamily::Ipv6 : AddressFamily::Ipv4, text};
}

/// On the look-up's own thread.
void AskResolver(const std::string& name, const std::shared_ptr<LookUp>& lookUp) {
    std::optional<IpAddress> address;
    std::string failure;
    try {
        addrinfo hints{};
        // Without a socket type, the resolver would list each address once per type.
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int error = ::getaddrinfo(name.c_str(), nullptr, &hints, &found);
        if (error == 0) {
            const AddressList addresses(found, ::freeaddrinfo);
            address = ToIpAddress(*addresses);
        } else {
            // For EAI_SYSTEM the actual reason is in `errno`.
            failure = error == EAI_SYSTEM ? std::generic_category().message(errno) : ::gai_strerror(error);
        }
    } catch (const std::exception& trouble) {
        // An exception that left the thread's function would end the program, so it becomes the
        // look-up's failure.
        address.reset();
        failure = trouble.what();
    }

    Underway& underway = Immortal<Underway>();
    const std::scoped_lock lock(underway.mutex);
    lookUp->isDone = true;
    lookUp->address = std::move(address);
    lookUp->failure = std::move(failure);
    // Waiters hold their own pointer to the look-up, so they can still read the answer after this.
    underway.byName.erase(name);
    underway.answered.notify_all();
}

// The caller must hold the mutex. The new thread needs it too before publishing, so it can't
// answer before the caller starts to wait.
std::shared_ptr<LookUp> JoinOrBegin(Underway& underway, const std::string& name) {
    if (const auto found = underway.byName.find(name); found != underway.byName.end()) return found->second;
    auto lookUp = std::make_shared<LookUp>();
    underway.byName.emplace(name, lookUp);
    try {
        // Detached on purpose: nothing can end the resolver's wait, and a quit must not wait for it.
        std::thread(AskResolver, name, lookUp).detach();
    } catch (const std::system_error& failure) {
        // An entry left behind would make later callers wait for an answer that no thread will
        // bring.
        underway.byName.erase(name);
        throw Error("cannot resolve \"{}\": {}", name, failure.what());
    } catch (...) {
        underway.byName.erase(name);
        throw;
    }
    return lookUp;
}

}  // namespace

AddressList ParseAddress(const std::string& text, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    // Accepts only numeric addresses; a name fails here without a query.
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    if (::getaddrinfo(text.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return {nullptr, ::freeaddrinfo};
    return {found, ::freeaddrinfo};
}

IpAddress LookUpHost(const std::string& host, Clock::time_point deadline, const std::stop_token& stop) {
    if (const AddressList address = ParseAddress(host, 0)) return ToIpAddress(*address);

    Underway& underway = Immortal<Underway>();
    std::unique_lock lock(underway.mutex);
    const std::shared_ptr<LookUp> lookUp = JoinOrBegin(underway, host);
    // `isDone` is tested before the deadline, so an answer that is already there is returned even
    // if time has run out.
    while (!lookUp->isDone) {
        if (stop.stop_requested()) throw Error("cannot resolve \"{}\": the look-up was stopped", host);
        if (FrameLoop::IsQuitting()) throw Error("cannot resolve \"{}\": the program is quitting", host);
        const Clock::time_point now = Clock::now();
        if (now >= deadline) throw Error("cannot resolve \"{}\": the name did not resolve in time", host);
        // Waiting releases the mutex, which the resolver's thread needs to publish. With 20 ms
        // left it wakes after 20 ms, with 10 s left after 50 ms, to check for a quit.
        underway.answered.wait_until(lock, stop, std::min(deadline, now + QuitCheckInterval),
                                     [&] { return lookUp->isDone; });
    }
    if (!lookUp->address) throw Error("cannot resolve \"{}\": {}", host, lookUp->failure);
    return *lookUp->address;
}

}  // namespace engine
