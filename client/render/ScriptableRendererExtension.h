#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/pipeline/PipelineSettings.h"

namespace lumora {

/// Finds render steps by name.
class ScriptableRendererExtension {
public:
    static void Describe(engine::TypeBuilder<ScriptableRendererExtension>& type);

    /// Of several steps with the name the last; none when there is none. A renderer's names are read at the
    /// first look-up, so steps that are added or renamed later are not seen.
    static engine::Ref<engine::RenderStep> GetRendererFeature(const engine::PipelineRenderer& renderer,
                                                              std::string_view name);

private:
    using StepsByName = std::map<std::string, engine::Ref<engine::RenderStep>, std::less<>>;

    static inline std::map<engine::ObjectId, StepsByName> s_renderFeatures;
};

}  // namespace lumora
