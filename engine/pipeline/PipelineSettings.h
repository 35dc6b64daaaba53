#pragma once

#include <vector>

#include "engine/pipeline/RenderStep.h"
#include "engine/scene/Asset.h"

namespace engine {

/// One way of drawing a camera: the engine's own stages plus a list of steps, which it owns.
class PipelineRenderer : public Asset {
public:
    static void Describe(TypeBuilder<PipelineRenderer>& type);

    std::vector<Ref<RenderStep>> steps;
    bool transparentsReceiveShadows = true;

    /// Appends a new step with its default settings.
    template <class Step>
    Ref<Step> AddStep(std::string stepName) {
        const auto step = Create<Step>();
        step->name = std::move(stepName);
        steps.push_back(step);
        return step;
    }

protected:
    void OnDestroy() override;
};

/// The quality settings of the pipeline, and the renderers that cameras choose from. All of it may change
/// while the game runs.
class PipelineSettings : public Asset {
public:
    static void Describe(TypeBuilder<PipelineSettings>& type);

    static constexpr float MinRenderScale = 0.1f;
    static constexpr float MaxRenderScale = 2;

    std::vector<Ref<PipelineRenderer>> renderers;
    int defaultRendererIndex = 0;

    int samples = 1;  ///< Lowered to what the device has.
    bool hdr = true;  ///< Whether bloom and tonemapping see colours above 1.
    bool depthTexture = false;
    bool opaqueTexture = false;
    bool mainLightShadows = true;
    int shadowResolution = 1024;
    float shadowDistance = 40;
    float detailBias = 1;  ///< Above 1, detailed versions of things reach further.

    /// The size at which cameras draw for the screen, relative to the screen's. Clamped when set.
    float RenderScale() const { return renderScale; }
    void SetRenderScale(float scale);

    /// The default renderer for an index outside the list; none when that is missing too.
    Ref<PipelineRenderer> RendererAt(int index) const;
    Ref<PipelineRenderer> DefaultRenderer() const { return RendererAt(defaultRendererIndex); }

private:
    float renderScale = 1;
};

}  // namespace engine
