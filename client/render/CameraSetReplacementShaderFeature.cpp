/*
 * Fills one pass from the stored settings, so that it redraws the visible things up to the last
 * opaque queue with the settings' material. The position, name, tags and filter are all set in
 * BuildPasses, and queuing the pass reads none of them again.
 */
#include "client/render/CameraSetReplacementShaderFeature.h"

#include "client/render/StepSettings.h"

namespace lumora {

using namespace engine;

void CameraSetReplacementShaderFeature::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("passTag", &Settings::passTag, Stored)
        .Field("Event", &Settings::Event, Stored)
        .Field("overrideMat", &Settings::overrideMat, Stored);
}

void CameraSetReplacementShaderFeature::Describe(TypeBuilder<CameraSetReplacementShaderFeature>& type) {
    DescribeSettings<&CameraSetReplacementShaderFeature::setting>(type, "setting");
}

void CameraSetReplacementShaderFeature::BuildPasses() {
    m_pass.position = setting->Event;
    m_pass.profilingName = setting->passTag;
    // The tags go into the pass's own list and not into the filter, because
    // FilteredRenderPass::Draw overwrites the filter's tags with that list.
    m_pass.tags.assign(DrawFilter::StandardTags().begin(), DrawFilter::StandardTags().end());
    m_pass.filter = {.maxQueue = RenderQueue::LastOpaque, .overrideMaterial = setting->overrideMat};
}

}  // namespace lumora
