#pragma once

#include "engine/graphics/Material.h"

namespace engine {

/// The toolkit's own materials, made on first need and shared.
class UiMaterials {
public:
    /// Makes their shaders, and the include <ui> for a game's own UI shaders, known.
    static void AddShaders();

    /// "UI/Default": the texture times the vertex colour.
    static Ref<Material> Default();
    /// "UI/SplitAlpha": the same, with the alpha from the red channel of "_AlphaTex".
    static Ref<Material> SplitAlpha();
    /// "UI/DistanceField": sharp glyphs at any scale.
    static Ref<Material> DistanceField();
    /// Writes no colour, and reaches the stencil where the texture is at least half opaque.
    static Ref<Material> MaskShape();
};

}  // namespace engine
