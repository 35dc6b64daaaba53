#pragma once

#include "engine/scene/Transform.h"

/// What the preview controllers share.
namespace lumora {

/// Below this squared speed a character counts as standing, whatever pushes it.
inline constexpr float StandingSpeedSquared = 0.1f;

/// The axes "Horizontal" and "Vertical".
engine::Vec2 RawAxes();

/// The way along the ground that the axes mean to someone who looks through the main camera. Without one they
/// are the world's x and z.
engine::Vec3 CameraRelative(engine::Vec2 axes);

/// The upward speed at which a jump peaks at `height`.
float JumpSpeed(float gravity, float height);

/// Does nothing without a direction.
void Face(engine::Transform& character, engine::Vec3 direction);

}  // namespace lumora
