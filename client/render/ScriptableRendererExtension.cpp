/*
 * Answers look-ups of render steps from a table of names kept for each renderer.
 */
#include "client/render/ScriptableRendererExtension.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void ScriptableRendererExtension::Describe(TypeBuilder<ScriptableRendererExtension>& type) {
    type.StaticMethod("GetRendererFeature", &GetRendererFeature);
}

Ref<RenderStep> ScriptableRendererExtension::GetRendererFeature(const PipelineRenderer& renderer,
                                                                std::string_view name) {
    // A renderer without steps keeps its empty table, so it is not scanned again.
    const auto [entry, isNew] = s_renderFeatures.try_emplace(renderer.Id());
    StepsByName& steps = entry->second;
    if (isNew) {
        for (const Ref<RenderStep>& step : renderer.steps) {
            // Empty slots are skipped, and a later step replaces an earlier namesake.
            if (step) steps[step->name] = step;
        }
    }
    const auto found = steps.find(name);
    return found == steps.end() ? nullptr : found->second;
}

}  // namespace lumora
