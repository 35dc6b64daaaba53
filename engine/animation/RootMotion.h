#pragma once

#include "engine/animation/ClipLayer.h"

namespace engine {

/// A move and then a turn, both along the axes that the mover had before.
struct RootMotion {
    Vec3 move;
    Quat turn;

    RootMotion Then(const RootMotion& next) const { return {move + turn * next.move, turn * next.turn}; }
};

/// How far the tracks of `path` have carried the layer's clips in their last step, blended by their weights.
/// The laps of a loop add up.
RootMotion MeasureRootMotion(const ClipLayer& layer, std::string_view path);

}  // namespace engine
