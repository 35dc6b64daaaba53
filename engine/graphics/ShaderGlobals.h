#pragma once

#include "engine/graphics/KeywordSet.h"
#include "engine/graphics/PropertyBlock.h"

namespace engine {

/// What every shader sees: the values that neither a draw nor its material sets, and keywords that count as
/// on for all materials.
class ShaderGlobals {
public:
    static void Describe(TypeBuilder<ShaderGlobals>& type);

    static PropertyBlock& Properties();
    static KeywordSet& Keywords();
};

}  // namespace engine
