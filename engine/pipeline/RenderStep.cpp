/*
 * Decides for each camera's frame whether a step adds its passes, and has them built the first
 * time they are wanted.
 */
#include "engine/pipeline/RenderStep.h"

#include "engine/pipeline/CameraFrame.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RenderStep::Describe(TypeBuilder<RenderStep>& type) {
    type.Field("name", &RenderStep::name, Stored | Scripted)
        .Field("active", &RenderStep::active, Stored | Scripted)
        .Method("EnqueueOnceFor", &RenderStep::EnqueueOnceFor);
}

void RenderStep::EnqueueOnceFor(Camera& camera) {
    requestingCamera = camera.Id();
}

void RenderStep::EnqueuePasses(CameraFrame& frame) {
    // Settled before `active` is looked at, so that an active step uses up its request too. Only
    // the latest requesting camera is remembered.
    const bool isRequested = requestingCamera == frame.camera.Id();
    if (isRequested) requestingCamera = {};
    if (!active && !isRequested) return;
    if (!std::exchange(isBuilt, true)) BuildPasses();
    AddPasses(frame);
}

}  // namespace engine
