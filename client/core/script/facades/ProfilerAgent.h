#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "engine/scene/Component.h"
#include "engine/statistics/StatisticRecorder.h"

namespace lumora {

/// Gives the scripts the engine's render and memory counters by name, from the time it is first enabled.
class ProfilerAgent : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ProfilerAgent>& type);

    /// Decimal digits; empty for a counter that is not registered or that the engine cannot know.
    std::string GetProfiler(const std::string& statName) const;
    /// "name:value" for each known counter in the order of registration, with nothing between them.
    const std::string& GetAllProfiler();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void Register(engine::StatisticCategory category, const std::string& statName);

    tsl::ordered_map<std::string, engine::StatisticRecorder> recordDic;
    std::string sb;  ///< The text of `GetAllProfiler`, kept for its memory.
};

}  // namespace lumora
