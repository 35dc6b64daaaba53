/*
 * Describes the pipeline's settings and renderers to reflection, which lets files store them and
 * scripts use them, and picks the renderer for an index. A renderer owns its steps and destroys
 * them with itself, while the settings only refer to renderers.
 */
#include "engine/pipeline/PipelineSettings.h"

#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void PipelineRenderer::Describe(TypeBuilder<PipelineRenderer>& type) {
    // Not stored, because the steps are made by class name in the renderer's loader.
    type.Field("steps", &PipelineRenderer::steps, Scripted | ReadOnly)
        .Field("transparentsReceiveShadows", &PipelineRenderer::transparentsReceiveShadows,
               Stored | Scripted);
}

void PipelineRenderer::OnDestroy() {
    // A step may already have been destroyed on its own.
    for (const Ref<RenderStep>& step : steps) DestroyIfAlive(step);
}

void PipelineSettings::Describe(TypeBuilder<PipelineSettings>& type) {
    type.Field("renderers", &PipelineSettings::renderers, Stored | Scripted)
        .Field("defaultRendererIndex", &PipelineSettings::defaultRendererIndex, Stored | Scripted)
        .Field("samples", &PipelineSettings::samples, Stored | Scripted)
        .Field("hdr", &PipelineSettings::hdr, Stored | Scripted)
        .Field("depthTexture", &PipelineSettings::depthTexture, Stored | Scripted)
        .Field("opaqueTexture", &PipelineSettings::opaqueTexture, Stored | Scripted)
        .Field("mainLightShadows", &PipelineSettings::mainLightShadows, Stored | Scripted)
        .Field("shadowResolution", &PipelineSettings::shadowResolution, Stored | Scripted)
        .Field("shadowDistance", &PipelineSettings::shadowDistance, Stored | Scripted)
        .Field("detailBias", &PipelineSettings::detailBias, Stored | Scripted)
        .Property("renderScale", &PipelineSettings::RenderScale, &PipelineSettings::SetRenderScale,
                  Stored | Scripted)
        .Property("defaultRenderer", &PipelineSettings::DefaultRenderer)
        .Method("RendererAt", &PipelineSettings::RendererAt);
}

void PipelineSettings::SetRenderScale(float scale) {
    renderScale = Clamp(scale, MinRenderScale, MaxRenderScale);
}

Ref<PipelineRenderer> PipelineSettings::RendererAt(int index) const {
    // Tries the wanted index, then the default, skipping indices out of range and empty entries.
    // With two renderers and default 0, index 5 or -1 gives the first. When both fail the result
    // is none, which callers must expect.
    for (const int candidate : {index, defaultRendererIndex}) {
        if (candidate >= 0 && candidate < std::ssize(renderers) && renderers[candidate]) {
            return renderers[candidate];
        }
    }
    return {};
}

}  // namespace engine
