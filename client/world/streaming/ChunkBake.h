#pragma once

#include "engine/assets/SceneBake.h"

namespace lumora {

/// The packer's step for streamed scenes (docs/world.md). Each root with a `SceneNodeData` that has no
/// records yet is baked: the records are written into the scene, and the baked objects move out of it into
/// one template for each chunk. Throws when they could not be streamed back in.
void BakeChunks(engine::BakingScene& scene);

}  // namespace lumora
