#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace engine {

/// A real nginx that serves a folder on a free loopback port for as long as this object lives.
class Nginx {
public:
    explicit Nginx(const std::string& root);
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;
    ~Nginx();

    /// Without a trailing "/".
    const std::string& Url() const { return url; }
    /// The path and query of every request so far, in the order in which they were answered.
    std::vector<std::string> Requests() const;

private:
    TempFolder home;
    std::string url;
    pid_t process = -1;
};

}  // namespace engine
