#pragma once

#include <string_view>

#include "engine/graphics/Material.h"

namespace engine {

/// Hands the files of the folder shaders/ to `Shader`: as built-in shaders, or as includes by their bare
/// names.
void AddPipelineShaders();

/// The material in `slot`, which is made with the named shader on first need and mended if either was
/// destroyed.
Ref<Material> BuiltInMaterial(Ref<Material>& slot, std::string_view shaderName);

}  // namespace engine
