#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// Collects the log of all threads for as long as it lives. One at a time.
/// The log is printed when the test has failed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Messages() const;
    /// The messages of errors, assertions and exceptions.
    std::vector<std::string> Errors() const;
    /// How many messages hold `part`.
    int Count(std::string_view part) const;
    bool Has(std::string_view part) const { return Count(part) > 0; }
    void Clear();

private:
    mutable std::mutex lock;
    std::vector<LogEntry> entries;
};

}  // namespace engine
