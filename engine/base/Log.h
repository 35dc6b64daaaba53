#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/base/Signal.h"

namespace engine {

/// From the gravest to the lightest, but for `Exception`, which every filter lets pass.
enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view NameOf(LogType type);

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string stackTrace;  ///< The script traceback, where a script failed.
};

/// The process's log, written to standard output. Any thread may write.
/// A call with one argument logs that text as it is; with more, the first is a format.
class Log {
public:
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Exception(const std::exception& exception);

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first,
                     const Rest&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    /// Drops the messages that are lighter than `lightest`. `LogType::Log`, the default, drops none.
    static void SetFilter(LogType lightest);

    /// Raised for each message that is logged on the main thread and passes the filter.
    static Signal<const LogEntry&>& Logged();

    /// Sends the messages of all threads to `output`, one at a time. Null restores standard output.
    static void Redirect(std::function<void(const LogEntry&)> output);
};

/// Whether the caller runs on the thread that started the process.
bool IsMainThread();

/// Runs `action` and logs what it throws. False when it threw.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

/// Emits a signal so that a failing listener is logged and the rest still run.
template <class... Args>
void EmitGuarded(const Signal<Args...>& signal, const std::type_identity_t<Args>&... args) {
    signal.ForEach([&](const auto& listener) { Guarded([&] { listener(args...); }); });
}

}  // namespace engine
