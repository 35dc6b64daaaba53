#pragma once

#include "engine/base/Math.h"

/// The rules of the game's cameras, on plain numbers. Angles are degrees.
namespace lumora {

inline constexpr float FullTurn = 360;

/// Turns the direction by angle and changes the length in proportion, with `t` clamped.
engine::Vec3 SlerpVectors(engine::Vec3 from, engine::Vec3 to, float t);

/// Limits an Euler angle from [0, 360) after a drag by `delta`. The direction of the drag tells whether a
/// large angle means a negative one.
float LimitDraggedAngle(float angle, float delta, float min, float max);

/// The wanted yaw, moved by a full turn when that is the shorter way from the current one.
float NearerYaw(float current, float wanted);

/// Where an orbit camera stands, seen from its pivot. With both angles at 0 it is straight behind `forward`.
engine::Vec3 OrbitOffset(engine::Vec3 forward, engine::Vec3 right, float pitch, float yaw, float distance);

/// How much of a character shows from `distance`: 0 at `end` or nearer, easing in hundredths to 1 at `start`.
float FadeVisibility(float distance, float start, float end);

}  // namespace lumora
