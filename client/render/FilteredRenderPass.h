#pragma once

#include <string>
#include <vector>

#include "engine/pipeline/CameraFrame.h"

namespace lumora {

/// Draws the visible things again, with the shader passes of its own tags.
class FilteredRenderPass : public engine::RenderPass {
public:
    std::string profilingName;
    std::vector<engine::ShaderName> tags;
    engine::DrawFilter filter;  ///< All of it but the tags.

    void Run(engine::CameraFrame& frame) override { Draw(frame, tags); }

protected:
    void Draw(const engine::CameraFrame& frame, std::span<const engine::ShaderName> withTags) const;
};

}  // namespace lumora
