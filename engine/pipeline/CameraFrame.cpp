/*
 * Captures a camera's flags and matrices at construction, so later changes to the camera don't
 * reach them, and files passes into a borrowed list.
 */
#include "engine/pipeline/CameraFrame.h"

namespace engine {

CameraFrame::CameraFrame(Camera& camera, const VisibleSet& visible, std::vector<RenderPass*>& passes)
    : camera(camera),
      flags(camera),
      visible(visible),
      view(camera.ViewMatrix()),
      projection(camera.ProjectionMatrix()),
      passes(passes) {}

void CameraFrame::Enqueue(RenderPass& pass) {
    // Inserting after equal positions lets passes that share a position run in the order they were
    // enqueued.
    passes.insert(std::ranges::upper_bound(passes, pass.position, {}, &RenderPass::position), &pass);
}

RenderTextureDescription CameraFrame::CopyDescription() const {
    return {.width = description.width, .height = description.height, .format = description.format};
}

void CameraFrame::Bind(CommandBuffer& commands) const {
    commands.SetTarget(color);
    commands.SetViewProjection(view, projection);
}

}  // namespace engine
