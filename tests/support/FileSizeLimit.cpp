#include "tests/support/FileSizeLimit.h"

#include <csignal>

namespace engine {

// Without ignoring the signal, the first write past the limit would end the process.
FileSizeLimit::FileSizeLimit(rlim_t bytes) : signalHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tight{bytes, before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &tight);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalHandler);
}

}  // namespace engine
