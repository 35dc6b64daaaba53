#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Object.h"

namespace engine {

/// The names of the 32 layers. "Default" (0), "TransparentFX" (1), "Ignore Raycast" (2), "Water" (4) and
/// "UI" (5) are given; a game defines the rest.
class Layers {
public:
    static constexpr int Count = 32;

    static void Describe(TypeBuilder<Layers>& type);

    /// Throws for a number that is no layer.
    static void Define(int layer, std::string name);
    /// -1 for a name that is not defined.
    static int NumberOf(std::string_view name);
    /// Empty for a layer without a name.
    static std::string NameOf(int layer);
    static void RequireValid(int layer);

    static bool InMask(int layer, int mask) { return (static_cast<unsigned>(mask) >> layer) & 1; }
};

}  // namespace engine
