/*
 * Turns pointer drags and the wheel into a pitch, a yaw and a distance, and places `moveRoot` from
 * them around this object. Each late update places first and reads the input afterwards, so a drag
 * shows one update later. `lastPosition` links the input steps: a press sets it, and `Drag`
 * measures from it and moves it on.
 */
#include "client/world/cameras/SimpleFollowCamera.h"

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace lumora {
namespace {

constexpr float LandscapeDragStart = 0.5f;  ///< Of the width.
constexpr float PortraitDragStart = 0.6f;   ///< Of the height.
constexpr float MaxPitch = 90;

bool IsInDragArea(Vec2 point) {
    const Vec2 screen = Screen::Size();
    return screen.y > screen.x ? point.y >= PortraitDragStart * screen.y
                               : point.x >= LandscapeDragStart * screen.x;
}

}  // namespace

void SimpleFollowCamera::Describe(TypeBuilder<SimpleFollowCamera>& type) {
    type.Field("cam", &SimpleFollowCamera::cam, Stored)
        .Field("moveRoot", &SimpleFollowCamera::moveRoot, Stored)
        .Field("distance", &SimpleFollowCamera::distance, Stored)
        .Field("distanceMin", &SimpleFollowCamera::distanceMin, Stored)
        .Field("distanceMax", &SimpleFollowCamera::distanceMax, Stored)
        .Field("distenceSpeed", &SimpleFollowCamera::distenceSpeed, Stored)
        .Field("height", &SimpleFollowCamera::height, Stored)
        .Field("xRot", &SimpleFollowCamera::xRot, Stored)
        .Field("yRot", &SimpleFollowCamera::yRot, Stored)
        .Field("keepXRot", &SimpleFollowCamera::keepXRot, Stored)
        .Field("rotSpeed", &SimpleFollowCamera::rotSpeed, Stored);
}

void SimpleFollowCamera::OnStart() {
    if (!cam) cam = Camera::Main();
    if (!moveRoot && cam) moveRoot = cam->GetTransform();
}

void SimpleFollowCamera::OnLateUpdate() {
    if (!cam || !moveRoot) return;
    moveRoot->SetRotation(FromEuler({xRot, yRot, 0}));
    // The rotation must be set first, because `Forward` is taken from it to step back from the
    // object.
    moveRoot->SetPosition(GetTransform().Position() - moveRoot->Forward() * distance + Axis::Up * height);
    ReadInput();
}

void SimpleFollowCamera::ReadInput() {
    if (Input::WasMousePressed(MouseButton::Left) || Input::WasMousePressed(MouseButton::Right)) {
        lastPosition = Input::PointerPosition();
    }
    if (Input::IsMouseHeld(MouseButton::Left) || Input::IsMouseHeld(MouseButton::Right)) {
        // Tests the last handled position, not the present one. A press outside the area leaves it
        // there, so that whole drag is ignored, and the return skips the wheel too.
        if (!IsInDragArea(lastPosition)) return;
        Drag();
    }
    distance = Clamp(distance - Input::Axis("Mouse ScrollWheel") * distenceSpeed, distanceMin, distanceMax);
}

void SimpleFollowCamera::Drag() {
    const Vec2 moved = Input::PointerPosition() - lastPosition;
    // With the default speed, 10 pixels up take 10 * 0.5 = 5 degrees off the pitch, from 22.5 to
    // 17.5. The clamp below also applies when `keepXRot` holds the pitch.
    if (!keepXRot) xRot -= moved.y * rotSpeed.x;
    xRot = Clamp(xRot, 0, MaxPitch);
    yRot += moved.x * rotSpeed.y;
    lastPosition = Input::PointerPosition();
}

}  // namespace lumora
