#pragma once

#include <span>
#include <string>

#include "engine/graphics/GlObject.h"
#include "engine/graphics/ShaderSource.h"

namespace engine {

/// Links the stages of a pass, each with `defines` and the engine's declarations before its text. Throws an
/// error that tells the line, as the shader's author counts it.
GlObject CompileProgram(const ShaderSource::Pass& pass, std::span<const ShaderStage> stages,
                        const std::string& defines);

}  // namespace engine
