/*
 * Keeps one recorder for each named engine counter and turns the latest values into text for
 * scripts. Enabling registers the render counters and then the memory counters in a map that keeps
 * insertion order, which fixes the order of the full report. Both getters treat a recorder that is
 * not valid as having nothing to tell.
 */
#include "client/core/script/facades/ProfilerAgent.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

// A starting capacity, not a limit: a longer report makes the string grow.
constexpr size_t ReportCapacity = 500;

constexpr const char* RenderCounters[] = {
    "Used Textures Count",  "Used Textures Bytes", "Render Textures Count", "Render Textures Bytes",
    "Shadow Casters Count", "SetPass Calls Count", "Draw Calls Count",      "Total Batches Count",
    "Vertices Count",       "Triangles Count",
};

constexpr const char* MemoryCounters[] = {
    "System Used Memory", "Total Used Memory",   "Total Reserved Memory", "Texture Count",
    "Texture Memory",     "Mesh Count",          "Mesh Memory",           "Material Count",
    "Material Memory",    "AnimationClip Count", "AnimationClip Memory",  "GC Used Memory",
    "GC Reserved Memory", "Gfx Used Memory",     "Gfx Reserved Memory",   "GameObject Count",
    "Scene Object Count",
};

}  // namespace

void ProfilerAgent::Describe(TypeBuilder<ProfilerAgent>& type) {
    type.Method("GetProfiler", &ProfilerAgent::GetProfiler)
        .Method("GetAllProfiler", &ProfilerAgent::GetAllProfiler);
}

void ProfilerAgent::OnEnable() {
    for (const char* name : RenderCounters) Register(StatisticCategory::Render, name);
    for (const char* name : MemoryCounters) Register(StatisticCategory::Memory, name);
}

void ProfilerAgent::OnStart() {
    sb.reserve(ReportCapacity);
}

void ProfilerAgent::Register(StatisticCategory category, const std::string& statName) {
    // `try_emplace` leaves an existing recorder untouched, so a repeated name is only logged.
    const bool isNew = recordDic.try_emplace(statName, category, statName).second;
    if (!isNew) Log::Error("statName : {} is exist!!!", statName);
}

std::string ProfilerAgent::GetProfiler(const std::string& statName) const {
    const auto found = recordDic.find(statName);
    // The validity test must follow the lookup test, as `end()` cannot be dereferenced.
    if (found == recordDic.end() || !found->second.IsValid()) return {};
    return std::to_string(found->second.LastValue());
}

const std::string& ProfilerAgent::GetAllProfiler() {
    // The string is reused, so the reference from an earlier call shows the new report after this
    // one.
    sb.clear();
    for (const auto& [name, recorder] : recordDic) {
        // Values of 12 and 9 come out as "Draw Calls Count:12Total Batches Count:9".
        if (recorder.IsValid()) fmt::format_to(std::back_inserter(sb), "{}:{}", name, recorder.LastValue());
    }
    return sb;
}

}  // namespace lumora
