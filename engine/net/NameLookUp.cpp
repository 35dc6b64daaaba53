#include "engine/net/NameLookUp.h"

#include <netdb.h>
#include <sys/socket.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"

namespace engine {
namespace {

/// One call of the resolver, shared by all who wait for its answer.
struct LookUp {
    bool isDone = false;
    std::optional<IpAddress> address;
    std::string failure;
};

/// The names being looked up now. A look-up's thread may outlive everything else, this too.
struct Underway {
    std::mutex mutex;
    std::condition_variable_any answered;
    std::map<std::string, std::shared_ptr<LookUp>> byName;
};

IpAddress ToIpAddress(const addrinfo& found) {
    char text[NI_MAXHOST] = {};
    ::getnameinfo(found.ai_addr, found.ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    return {found.ai_family == AF_INET6 ? AddressFamily::Ipv6 : AddressFamily::Ipv4, text};
}

/// `numericOnly` asks the resolver only to read the text, which never waits.
int CallResolver(const std::string& host, bool numericOnly, std::optional<IpAddress>& address) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    if (numericOnly) hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    const int error = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (error != 0) return error;
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    address = ToIpAddress(*addresses);
    return 0;
}

void Resolve(const std::string& name, const std::shared_ptr<LookUp>& lookUp) {
    std::optional<IpAddress> address;
    std::string failure;
    try {
        const int error = CallResolver(name, false, address);
        if (error == EAI_SYSTEM)
            failure = std::generic_category().message(errno);
        else if (error != 0)
            failure = ::gai_strerror(error);
    } catch (const std::exception& trouble) {
        address.reset();
        failure = trouble.what();
    }

    Underway& underway = Immortal<Underway>();
    const std::scoped_lock lock(underway.mutex);
    lookUp->isDone = true;
    lookUp->address = std::move(address);
    lookUp->failure = std::move(failure);
    underway.byName.erase(name);
    underway.answered.notify_all();
}

std::shared_ptr<LookUp> JoinOrBegin(Underway& underway, const std::string& name) {
    std::shared_ptr<LookUp>& entry = underway.byName[name];
    if (entry) return entry;
    entry = std::make_shared<LookUp>();
    try {
        // Detached on purpose: nothing can end the resolver's wait, and a quit must not wait for it.
        std::thread(Resolve, name, entry).detach();
    } catch (const std::system_error& failure) {
        underway.byName.erase(name);
        throw Error("cannot resolve \"{}\": {}", name, failure.what());
    }
    return entry;
}

}  // namespace

IpAddress LookUpHost(const std::string& host, std::chrono::steady_clock::time_point deadline,
                     const std::stop_token& stop) {
    if (std::optional<IpAddress> address; CallResolver(host, true, address) == 0) return *address;

    Underway& underway = Immortal<Underway>();
    std::unique_lock lock(underway.mutex);
    const std::shared_ptr<LookUp> lookUp = JoinOrBegin(underway, host);
    if (!underway.answered.wait_until(lock, stop, deadline, [&] { return lookUp->isDone; })) {
        if (stop.stop_requested()) throw Error("cannot resolve \"{}\": the look-up was stopped", host);
        throw Error("cannot resolve \"{}\": the name did not resolve in time", host);
    }
    if (!lookUp->address) throw Error("cannot resolve \"{}\": {}", host, lookUp->failure);
    return *lookUp->address;
}

}  // namespace engine
