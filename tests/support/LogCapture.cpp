/*
 * Gathers log entries into a list that a test can query while other threads still log. The
 * constructor redirects the log to a handler that appends under the lock, the queries and Clear
 * take the same lock, and the destructor ends the redirection before it prints.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace engine {

LogCapture::LogCapture() {
    Log::Redirect([this](const LogEntry& entry) {
        const std::scoped_lock held(lock);
        entries.push_back(entry);
    });
}

LogCapture::~LogCapture() {
    Log::Redirect(nullptr);
    // An exception on its way out of the test counts too: GoogleTest has not recorded it as a
    // failure yet when this runs during unwinding.
    if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
    for (const LogEntry& entry : entries) {
        fmt::print("[{}] {} {}\n", NameOf(entry.type), entry.message, entry.stackTrace);
    }
}

std::vector<std::string> LogCapture::Messages() const {
    const std::scoped_lock held(lock);
    std::vector<std::string> messages;
    for (const LogEntry& entry : entries) messages.push_back(entry.message);
    return messages;
}

std::vector<std::string> LogCapture::Errors() const {
    const std::scoped_lock held(lock);
    std::vector<std::string> errors;
    for (const LogEntry& entry : entries) {
        // Errors are picked by exclusion, so a type newly added to LogType would count as one.
        if (entry.type != LogType::Log && entry.type != LogType::Warning) errors.push_back(entry.message);
    }
    return errors;
}

int LogCapture::Count(std::string_view part) const {
    const std::scoped_lock held(lock);
    const auto holdsPart = [&](const LogEntry& entry) {
        return entry.message.find(part) != std::string::npos;
    };
    return static_cast<int>(std::ranges::count_if(entries, holdsPart));
}

void LogCapture::Clear() {
    const std::scoped_lock held(lock);
    entries.clear();
}

}  // namespace engine
