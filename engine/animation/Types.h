#pragma once

namespace engine {

/// Registers the types and asset kinds of this folder, and the reading of skins and clips from models
/// (docs/effects.md).
void RegisterAnimationTypes();

}  // namespace engine
