/*
 * Writes the application's header line, the exceptions from the log and the game's own lines to
 * one text file through Record, which limits its size.
 */
#include "standins/phone/FileCrashReport.h"

#include "engine/base/Log.h"
#include "engine/device/Application.h"

namespace standin {

using namespace engine;

namespace {

/// A script that fails on every frame must not fill the disk.
constexpr std::streamoff LargestReportBytes = 1 << 20;

}  // namespace

std::string FileCrashReport::Path() {
    return Application::PersistentDataPath() + "/CrashReport.txt";
}

void FileCrashReport::Initialize(const std::string& appId) {
    // A second call changes nothing. Opening the file empties it, so a reopening would lose the
    // lines of this run.
    if (file.is_open() || Application::PersistentDataPath().empty()) return;
    file.open(Path());
    Record(fmt::format("Application {}, version {}", appId, Application::Version()));
}

void FileCrashReport::EnableExceptionHandler() {
    exceptions = Log::Logged().Subscribe([this](const LogEntry& entry) {
        if (entry.type == LogType::Exception) Record(entry.message + "\n" + entry.stackTrace);
    });
}

void FileCrashReport::WriteLine(const std::string& text) {
    Record(text);
    if (isDebugMode) Log::Info("Crash report: {}", text);
}

void FileCrashReport::Record(const std::string& text) {
    // The size is checked before writing, so the last entry may pass the limit. Flushing keeps
    // each line if the program dies next.
    if (file.tellp() < LargestReportBytes) file << text << '\n' << std::flush;
}

}  // namespace standin
