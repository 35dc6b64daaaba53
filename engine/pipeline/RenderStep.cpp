#include "engine/pipeline/RenderStep.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RenderStep::Describe(TypeBuilder<RenderStep>& type) {
    type.Field("name", &RenderStep::name, Stored | Scripted)
        .Field("active", &RenderStep::active, Stored | Scripted);
}

void RenderStep::EnqueuePasses(CameraFrame& frame) {
    if (!std::exchange(isBuilt, true)) BuildPasses();
    AddPasses(frame);
}

}  // namespace engine
