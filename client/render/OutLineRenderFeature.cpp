/*
 * Redraws the things of chosen layers with their outline passes, and does so a second time with
 * other tags for two cameras known by name. BuildPasses turns the stored settings into the pass's
 * position, tags and filter, which Run then uses for both draws.
 */
#include "client/render/OutLineRenderFeature.h"

#include "client/render/StepSettings.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void RenderOutLineObjectsPass::Run(CameraFrame& frame) {
    static const ShaderName dialogTags[] = {"DialogOutLine"};
    FilteredRenderPass::Run(frame);
    const std::string& cameraName = frame.camera.Owner().Name();
    // The names must match exactly, so renaming either camera's object drops its second draw. That
    // draw swaps only the tags and keeps the layers and queues of the first.
    if (cameraName == "NpcDialogCamera" || cameraName == "OLCamera") Draw(frame, dialogTags);
}

void OutLineRenderFeature::FilterSettings::Describe(TypeBuilder<FilterSettings>& type) {
    type.Field("LayerMask", &FilterSettings::LayerMask, Stored)
        .Field("PassNames", &FilterSettings::PassNames, Stored);
}

void OutLineRenderFeature::OutLineRenderSettings::Describe(TypeBuilder<OutLineRenderSettings>& type) {
    type.Field("passTag", &OutLineRenderSettings::passTag, Stored)
        .Field("Event", &OutLineRenderSettings::Event, Stored)
        .Field("filterSettings", &OutLineRenderSettings::filterSettings, Stored);
}

void OutLineRenderFeature::Describe(TypeBuilder<OutLineRenderFeature>& type) {
    DescribeSettings<&OutLineRenderFeature::settings>(type, "settings");
    type.Field("m_IncludeTransparent", &OutLineRenderFeature::m_IncludeTransparent, Stored);
}

void OutLineRenderFeature::BuildPasses() {
    // The raised value is written back into the settings, so they too hold the position that is
    // used.
    settings->Event = std::max(settings->Event, RenderPosition::BeforePrePasses);
    // The names bind by position, so this relies on LayerMask being declared before PassNames.
    const auto& [layers, passNames] = settings->filterSettings;

    renderObjectsPass.position = settings->Event;
    renderObjectsPass.profilingName = settings->passTag;
    renderObjectsPass.tags.assign(passNames.begin(), passNames.end());
    // A stored list can be empty and would leave the pass without tags, so the default name steps
    // in.
    if (passNames.empty()) renderObjectsPass.tags = {DefaultPassName};
    renderObjectsPass.filter = {
        .minQueue = RenderQueue::Opaque,
        .maxQueue = m_IncludeTransparent ? RenderQueue::Last : RenderQueue::LastOpaque,
        .layers = layers};
}

}  // namespace lumora
