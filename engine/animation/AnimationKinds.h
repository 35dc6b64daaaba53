#pragma once

namespace engine {

/// The kinds ".clip.json" and ".animator.json", and the skins and clips of models (docs/effects.md).
void RegisterAnimationKinds();

}  // namespace engine
