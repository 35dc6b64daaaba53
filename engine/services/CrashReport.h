#pragma once

#include <string>

#include "engine/services/Service.h"

namespace engine {

/// The agent that collects a running game's failures for its developers. Main thread only.
class CrashReport : public Service<CrashReport> {
public:
    static constexpr const char* ServiceName = "crash-report agent";

    virtual ~CrashReport() = default;

    /// In debug mode the agent also shows what it records in the game's log.
    virtual void SetDebugMode(bool isOn) = 0;
    virtual void Initialize(const std::string& appId) = 0;
    /// From now on, every exception that reaches the log is recorded.
    virtual void EnableExceptionHandler() = 0;
    virtual void WriteLine(const std::string& text) = 0;
};

}  // namespace engine
