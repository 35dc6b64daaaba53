#pragma once

#include "engine/ui/Mask.h"

namespace lumora {

/// A mask that also clips effects: whenever its size changes, it tells their materials its rectangle.
class MaskEx : public engine::Mask {
public:
    static void Describe(engine::TypeBuilder<MaskEx>& type);

    static constexpr const char* MaskedShaderName = "Custom/Particles/Addtive1-Mask";  ///< Spelled so.

    /// Sets "_MaskRect" to the left, bottom, right and top in the world, for the active mesh and particle
    /// renderers at or below the object whose material has that shader. They get materials of their own.
    void UpdateMaskRect(std::string_view shaderName = MaskedShaderName);

protected:
    void OnRectChanged() override { UpdateMaskRect(); }
};

}  // namespace lumora
