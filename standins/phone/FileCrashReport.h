#pragma once

#include <fstream>
#include <string>

#include "engine/base/Signal.h"
#include "engine/services/CrashReport.h"

namespace standin {

/// A crash-report agent that keeps the reports of the latest run in "CrashReport.txt" in the data folder.
class FileCrashReport : public engine::CrashReport {
public:
    static std::string Path();

    void SetDebugMode(bool isOn) override { isDebugMode = isOn; }
    void Initialize(const std::string& appId) override;
    void EnableExceptionHandler() override;
    void WriteLine(const std::string& text) override;

private:
    void Record(const std::string& text);

    bool isDebugMode = false;
    std::ofstream file;
    engine::Subscription exceptions;
};

}  // namespace standin
