#pragma once

namespace engine {

/// Registers vectors, rotations, colours and the simple geometry. In files a colour may also be "#rrggbb"
/// or "#rrggbbaa", and a rotation three Euler angles.
void RegisterMathTypes();

}  // namespace engine
