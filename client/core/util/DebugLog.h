#pragma once

#include <atomic>

#include "engine/base/Log.h"

namespace lumora {

/// Log lines that are written only while the client's debug-log switch is on. Any thread may write.
class DebugLog {
public:
    static inline std::atomic<bool> enabled = false;

    /// Sets the switch and the engine log's filter: everything, or only errors, assertions and exceptions.
    static void ShowAll(bool show) {
        enabled = show;
        engine::Log::SetFilter(show ? engine::LogType::Log : engine::LogType::Assert);
    }

    template <class... Values>
    static void Info(fmt::format_string<Values...> format, Values&&... values) {
        if (enabled) engine::Log::Info(fmt::format(format, std::forward<Values>(values)...));
    }

    template <class... Values>
    static void Error(fmt::format_string<Values...> format, Values&&... values) {
        if (enabled) engine::Log::Error(fmt::format(format, std::forward<Values>(values)...));
    }
};

}  // namespace lumora
