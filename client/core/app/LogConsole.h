#pragma once

#include <deque>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace engine {
class TextLabel;
}

namespace lumora {

/// Shows the main thread's latest log lines in `label`, which should have rich text off.
class LogConsole : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LogConsole>& type);

    engine::Ref<engine::TextLabel> label;
    int lineCount = 10;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void Take(const engine::LogEntry& entry);

    engine::Subscription listening;
    std::deque<std::string> lines;
    bool hasNews = false;
};

}  // namespace lumora
