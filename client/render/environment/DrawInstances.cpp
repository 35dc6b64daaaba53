/*
 * Submits a batch of instances for one frame, with a single bounding box around all of them.
 */
#include "client/render/environment/DrawInstances.h"

#include "engine/pipeline/Pipeline.h"

namespace lumora {

using namespace engine;

void DrawInstances(const DrawCall& call, std::span<const Mat4> instances, Placement placement) {
    if (!call.mesh || !call.material || instances.empty()) return;
    const Bounds& shape = call.mesh->LocalBounds();
    // Starts from the first instance rather than an empty box; the check above guarantees there is
    // one.
    placement.bounds = shape.Transformed(instances.front());
    for (const Mat4& instance : instances.subspan(1)) placement.bounds.Include(shape.Transformed(instance));
    Pipeline::DrawOnce({.call = call, .instances = instances}, placement);
}

}  // namespace lumora
