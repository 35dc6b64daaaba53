#pragma once

#include <sys/resource.h>

namespace engine {

/// Lets this process grow no file past a number of bytes while the object lives, so that a write beyond it
/// fails part-way, with EFBIG, as one on a full disk fails with ENOSPC. Needs no rights: it only lowers a
/// limit of the process's own, and puts it back.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before{};
    void (*signalHandler)(int);
};

}  // namespace engine
