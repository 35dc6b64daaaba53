#pragma once

#include "engine/scene/Transform.h"

namespace lumora {

inline bool HasMoved(engine::Vec3 from, engine::Vec3 to) {
    constexpr float LeastSquaredDistance = 9.9999994e-11f;
    return glm::dot(to - from, to - from) >= LeastSquaredDistance;
}

/// Whether a transform has left a pose by more than rounding.
inline bool HasMoved(const engine::Transform& transform, engine::Vec3 position, engine::Quat rotation) {
    constexpr float SameRotation = 0.999999f;
    return HasMoved(position, transform.Position()) ||
           glm::dot(transform.Rotation(), rotation) <= SameRotation;
}

}  // namespace lumora
