/*
 * Holds the arithmetic for input, jumps and facing that the character controllers share.
 */
#include "client/world/character/CharacterRules.h"

#include "engine/device/Input.h"
#include "engine/pipeline/Camera.h"

using namespace engine;

namespace lumora {

Vec2 RawAxes() {
    return {Input::Axis("Horizontal"), Input::Axis("Vertical")};
}

Vec3 CameraRelative(Vec2 axes) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 sight = camera ? camera->GetTransform().Forward() : Axis::Forward;
    const Vec3 forward = Normalized(Vec3(sight.x, 0, sight.z));
    // The forward direction turned by a quarter: (0, 0, 1) gives (1, 0, 0).
    const Vec3 right(forward.z, 0, -forward.x);
    return forward * axes.y + right * axes.x;
}

float JumpSpeed(float gravity, float height) {
    // A `gravity` of 20 and a `height` of 0.5 give the root of 20, about 4.47. A negative product
    // counts as 0, which avoids NaN.
    return std::sqrt(std::max(2 * gravity * height, 0.0f));
}

void Face(Transform& character, Vec3 direction) {
    if (Normalized(direction) != Vec3()) character.SetForward(direction);
}

}  // namespace lumora
