/*
 * Turns mouse input into camera movement each frame: first the wheel, then the drag since the last
 * frame, which either pans or turns. EditorFlyCamera puts a check of Single before the shared
 * update and overrides Turn to log the drag before passing it on.
 */
#include "client/world/cameras/EditorFlyCamera.h"

#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace lumora {
namespace {

/// A pointer that moves further in a frame has jumped, as when it comes back into the window.
constexpr float LongestDrag = 40;
constexpr float PixelsPerUnit = 10;  ///< And per degree.

Vec3 MousePosition() {
    return {Input::PointerPosition(), 0};
}

}  // namespace

void VY_EditorFlyCamera::OnCreate() {
    lastMousePosition = MousePosition();
}

void VY_EditorFlyCamera::OnUpdate() {
    Transform& transform = GetTransform();
    if (const float notches = Input::WheelDelta().y; notches != 0)
        transform.MoveLocally(Axis::Forward * notches);

    // The stored position is renewed before the jump test, so a jump is dropped once and does not
    // return in the next frame.
    const Vec3 drag = MousePosition() - std::exchange(lastMousePosition, MousePosition());
    if (glm::length(drag) > LongestDrag) return;
    if (Input::IsMouseHeld(MouseButton::Left)) {
        const Vec3 pan = transform.DirectionToWorld(drag) / PixelsPerUnit;
        // The height stays as it is. Under a level view an upward drag points straight up and so
        // moves nothing.
        transform.SetPosition(transform.Position() - Vec3(pan.x, 0, pan.z));
    } else if (Input::IsMouseHeld(MouseButton::Right)) {
        Turn(drag);
    }
}

void VY_EditorFlyCamera::Turn(Vec3 drag) {
    // A drag of (20, 5) changes the angles by (-0.5, 2, 0).
    GetTransform().SetEulerAngles(GetTransform().EulerAngles() + Vec3(-drag.y, drag.x, 0) / PixelsPerUnit);
}

void EditorFlyCamera::OnUpdate() {
    if (!Single) Single = this;
    if (Single.Get() == this) VY_EditorFlyCamera::OnUpdate();
}

void EditorFlyCamera::Turn(Vec3 drag) {
    Log::Info("({:.1f}, {:.1f}, {:.1f})", drag.x, drag.y, drag.z);
    VY_EditorFlyCamera::Turn(drag);
}

}  // namespace lumora
