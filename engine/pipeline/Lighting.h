#pragma once

#include "engine/pipeline/BorrowedTexture.h"
#include "engine/pipeline/CameraFrame.h"
#include "engine/pipeline/PipelineSettings.h"

/// What the shader include <lighting> reads.
namespace engine {

/// Publishes the main light and the atmosphere.
void PublishLighting();

/// Draws and publishes the main light's shadow map for a camera, using `casters` as its scratch space. None
/// when the camera has no shadows to show.
BorrowedTexture DrawShadowMap(const CameraFrame& frame, const PipelineSettings& settings,
                              VisibleSet& casters);

}  // namespace engine
