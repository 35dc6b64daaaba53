#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

enum class StatisticCategory { Render, Memory };

/// Reads one named counter of the engine, such as "Draw Calls Count" or "Mesh Memory". Drawing is counted
/// over the last finished frame. What lives in memory is counted when it is asked for, by a walk over all
/// objects, so a recorder costs nothing until then. Main thread only.
class StatisticRecorder {
public:
    StatisticRecorder(StatisticCategory category, std::string_view name);

    /// False for a counter that the engine cannot know, such as the driver's memory.
    bool IsValid() const { return measure != nullptr; }
    /// Memory is in bytes. 0 when the recorder is not valid.
    std::int64_t LastValue() const { return measure ? measure() : 0; }

private:
    std::int64_t (*measure)() = nullptr;
};

}  // namespace engine
