/*
 * Lets stored settings choose how far a screen copy is reduced.
 */
#pragma once

namespace lumora {

enum class Downsampling { None, Bilinear2x, Box4x, Bilinear4x };

}  // namespace lumora
