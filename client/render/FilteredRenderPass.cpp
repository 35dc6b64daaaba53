/*
 * Draws through a copy of the filter, so one pass can draw several times with different tags.
 */
#include "client/render/FilteredRenderPass.h"

namespace lumora {

using namespace engine;

void FilteredRenderPass::Draw(const CameraFrame& frame, std::span<const ShaderName> withTags) const {
    CommandBuffer commands(profilingName);
    DrawFilter tagged = filter;
    tagged.tags = withTags;
    frame.DrawVisible(commands, tagged);
}

}  // namespace lumora
