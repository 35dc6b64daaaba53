#pragma once

namespace engine {

/// The asset kinds ".profile.json", ".renderer.json" and ".pipeline.json" (docs/rendering.md).
void RegisterPipelineKinds();

}  // namespace engine
