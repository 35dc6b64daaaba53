#include "tests/support/names/SilentNames.h"

#include <dlfcn.h>
#include <netdb.h>

#include <atomic>
#include <chrono>
#include <string_view>
#include <thread>

namespace engine {
namespace {

constexpr std::chrono::seconds UnansweredTries{2 * 5};
std::atomic<int> underway = 0;

bool IsSilent(const char* name) {
    return name && std::string_view(name).ends_with(".silent.test");
}

}  // namespace

int SilentLookUpsUnderway() {
    return underway;
}

std::string SilentNamesLibrary() {
    return LUMORA_SILENT_NAMES_LIBRARY;
}

}  // namespace engine

using Resolver = int(const char*, const char*, const addrinfo*, addrinfo**);

/// Stands in for the C library's, which comes after this library in the order of look-up.
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) {
    // A numeric-only look-up never asks a name server.
    if (!engine::IsSilent(name) || (hints && (hints->ai_flags & AI_NUMERICHOST))) {
        static Resolver* const system = reinterpret_cast<Resolver*>(dlsym(RTLD_NEXT, "getaddrinfo"));
        return system(name, service, hints, found);
    }
    ++engine::underway;
    std::this_thread::sleep_for(engine::UnansweredTries);
    --engine::underway;
    return EAI_AGAIN;
}
