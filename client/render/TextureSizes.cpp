/*
 * Works out reduced texture sizes; shifts are turned into divisors, so both ways share the same
 * limits.
 */
#include "client/render/TextureSizes.h"

namespace lumora {

using namespace engine;

namespace {

/// Keeps a tiny divisor from asking for an enormous texture.
constexpr float MinDivisor = 0.5f;
// A larger shift would overflow the int that is shifted.
constexpr int MaxShift = 30;

}  // namespace

RenderTextureDescription DividedBy(RenderTextureDescription description, float divisor) {
    divisor = divisor > 0 ? std::max(divisor, MinDivisor) : 1;
    // An edge of 1334 with divisor 4 gives 333.5, cut to 333.
    for (int* edge : {&description.width, &description.height}) {
        *edge = Clamp(ToInt(static_cast<float>(*edge) / divisor), 1, Picture::MaxEdge);
    }
    return description;
}

RenderTextureDescription ShiftedBy(RenderTextureDescription description, int shift) {
    return DividedBy(description, static_cast<float>(1 << Clamp(shift, 0, MaxShift)));
}

}  // namespace lumora
