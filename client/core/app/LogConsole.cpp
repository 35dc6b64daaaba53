/*
 * Collects log lines as they arrive and shows them once a frame. `Take` shortens and stores each
 * entry and sets `hasNews`, and `OnLateUpdate` rewrites the label only when that is set. Lines
 * stay stored while the component is disabled, but none are added.
 */
#include "client/core/app/LogConsole.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/TextLabel.h"

namespace lumora {

using namespace engine;

void LogConsole::Describe(TypeBuilder<LogConsole>& type) {
    type.Field("label", &LogConsole::label, Stored).Field("lineCount", &LogConsole::lineCount, Stored);
}

void LogConsole::OnEnable() {
    listening = Log::Logged().Subscribe([this](const LogEntry& entry) { Take(entry); });
}

void LogConsole::OnDisable() {
    listening.Reset();
}

void LogConsole::Take(const LogEntry& entry) {
    constexpr size_t LongestLine = 160;
    // Without a line break `find` gives `npos`, so the limit of 160 bytes applies. That cut may
    // split a character, hence the repair after it.
    const std::string line =
        ToValidUtf8(entry.message.substr(0, std::min(entry.message.find('\n'), LongestLine)));
    lines.push_back(entry.type == LogType::Log ? line : fmt::format("[{}] {}", NameOf(entry.type), line));
    while (std::ssize(lines) > std::max(lineCount, 0)) lines.pop_front();
    hasNews = true;
}

// The label changes here and not in `Take`, which may be called from the middle of a layout.
void LogConsole::OnLateUpdate() {
    // The flag is cleared first, so a line logged while the label changes shows in the next frame.
    if (std::exchange(hasNews, false) && label) label->SetText(Join({lines.begin(), lines.end()}, "\n"));
}

}  // namespace lumora
