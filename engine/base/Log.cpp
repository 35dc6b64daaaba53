/*
 * Filters log messages, writes them out and passes them to listeners. `Write` is the common path:
 * it drops what is too light, sends the entry to the redirected output or standard output under a
 * lock, then tells the listeners if it runs on the main thread. All of it shares one state that is
 * never destroyed, so destructors of statics can still log.
 */
#include "engine/base/Log.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct LogState {
    std::atomic<LogType> lightest = LogType::Log;
    std::mutex outputLock;
    std::function<void(const LogEntry&)> output;
    Signal<const LogEntry&> logged;
};

LogState& State() {
    return Immortal<LogState>();
}

void Print(const LogEntry& entry) {
    std::string line = entry.type == LogType::Log ? "" : fmt::format("[{}] ", NameOf(entry.type));
    line += entry.message + '\n';
    if (!entry.stackTrace.empty()) line += entry.stackTrace + '\n';
    // The flush after each entry keeps it from being lost in the buffer if the process dies.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void Output(const LogEntry& entry) {
    // Guards `output` against `Redirect` and keeps entries whole. It is held during the call, so a
    // redirected output must not log or call `Redirect` itself.
    const std::scoped_lock lock(State().outputLock);
    State().output ? State().output(entry) : Print(entry);
}

}  // namespace

std::string_view NameOf(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Exception: return "Exception";
        case LogType::Log: break;
    }
    return "Log";
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    // Graver types have smaller values: with `Warning` (2) as the filter, `Log` (3) is dropped.
    // `Exception` has the largest, hence its own test.
    if (type != LogType::Exception && type > State().lightest) return;
    const LogEntry entry{type, std::string(message), std::string(stackTrace)};
    Output(entry);
    if (!IsMainThread()) return;
    // The output lock is free again here, which lets the handler below call `Output`.
    State().logged.ForEach([&](const auto& listener) {
        try {
            listener(entry);
        } catch (const std::exception& failure) {
            // Telling the listeners of their own failure could go round for ever.
            Output({LogType::Exception, failure.what()});
        }
    });
}

void Log::Exception(const std::exception& exception) {
    const auto* inScript = dynamic_cast<const ScriptError*>(&exception);
    Write(LogType::Exception, exception.what(), inScript ? inScript->traceback : "");
}

void Log::SetFilter(LogType lightest) {
    State().lightest = lightest;
}

Signal<const LogEntry&>& Log::Logged() {
    return State().logged;
}

void Log::Redirect(std::function<void(const LogEntry&)> output) {
    const std::scoped_lock lock(State().outputLock);
    State().output = std::move(output);
}

bool IsMainThread() {
    // On Linux the first thread's id equals the process id. The answer is kept per thread, which
    // saves the system calls later.
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

}  // namespace engine
