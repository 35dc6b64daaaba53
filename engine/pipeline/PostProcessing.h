#pragma once

#include "engine/graphics/CommandBuffer.h"

/// The pipeline's own screen effects, with the values that the volume stack holds.
namespace engine {

bool HasDepthOfField();
/// Reads "_CameraDepthTexture", with the camera's projection set.
void ApplyDepthOfField(CommandBuffer& commands, RenderTexture& source, RenderTexture& destination);

/// Grading is bloom, colour adjustments and tonemapping, which share one pass over the full picture.
bool HasGrading();
void ApplyGrading(CommandBuffer& commands, RenderTexture& source, RenderTexture& destination);

}  // namespace engine
