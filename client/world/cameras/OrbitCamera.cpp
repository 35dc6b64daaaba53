/*
 * Circles a camera round a pivot on the target and pulls it in when something blocks the view.
 * Drags and the alignment set wanted angles, with _mouseX as the yaw and _mouseY as the pitch, and
 * UpdateFollow eases the smoothed values toward them. It works in a fixed order of pivot, angles,
 * distance and placement, as each step reads the results of those before. Derived classes shape
 * this through ResetView and CheckAlignment.
 */
#include "client/world/cameras/OrbitCamera.h"

#include "client/world/cameras/CameraMath.h"
#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace lumora {
namespace {

/// Nearer to the pivot than this, the camera sees what the character sees.
constexpr float FirstPersonDistance = 0.1f;
constexpr float MaxTilt = 90;

}  // namespace

void OrbitCamera::Describe(TypeBuilder<OrbitCamera>& type) {
    type.Base<TargetCamera>()
        .Field("CameraPivotLocalPosition", &OrbitCamera::CameraPivotLocalPosition, Stored | Scripted)
        .Field("isResetForward", &OrbitCamera::isResetForward, Stored | Scripted)
        .Field("LockMouseX", &OrbitCamera::LockMouseX, Stored | Scripted)
        .Field("LockMouseY", &OrbitCamera::LockMouseY, Stored | Scripted)
        .Field("ConstrainMouseX", &OrbitCamera::ConstrainMouseX, Stored | Scripted)
        .Field("mouseYConstrained", &OrbitCamera::mouseYConstrained, Stored | Scripted)
        .Field("AlignCameraWhenMoving", &OrbitCamera::AlignCameraWhenMoving, Stored | Scripted)
        .Field("MouseSmoothTime", &OrbitCamera::MouseSmoothTime, Stored | Scripted)
        .Field("AlignCameraSmoothTime", &OrbitCamera::AlignCameraSmoothTime, Stored | Scripted)
        .Field("DistanceSmoothTime", &OrbitCamera::DistanceSmoothTime, Stored | Scripted)
        .Field("MouseXSensitivity", &OrbitCamera::MouseXSensitivity, Stored | Scripted)
        .Field("MouseYSensitivity", &OrbitCamera::MouseYSensitivity, Stored | Scripted)
        .Field("_mouseX", &OrbitCamera::_mouseX, Scripted)
        .Field("_mouseY", &OrbitCamera::_mouseY, Scripted)
        .Field("_desiredMouseY", &OrbitCamera::_desiredMouseY, Scripted)
        .Field("_mouseXSmooth", &OrbitCamera::_mouseXSmooth, Scripted)
        .Field("_mouseYSmooth", &OrbitCamera::_mouseYSmooth, Scripted)
        .Field("_distanceSmooth", &OrbitCamera::_distanceSmooth, Scripted)
        .Method("ResetView", &OrbitCamera::ResetView)
        .Method("SetAlignCameraWhenMoving", &OrbitCamera::SetAlignCameraWhenMoving)
        .Method("GetCameraViewFrustum", &OrbitCamera::GetCameraViewFrustum);
}

// Copying the wanted angles skips the swing; the distance is not copied and still eases.
void OrbitCamera::UpdateCameraImmediately() {
    ResetView();
    _mouseXSmooth = _mouseX;
    _mouseYSmooth = _mouseY;
}

void OrbitCamera::UpdateCameraRotate(float deltaX, float deltaY) {
    if (!isOpenFreeRotate) return;
    // Checked before any angle changes, since a NaN would stay in the sums from then on.
    if (!IsFinite({deltaX, deltaY, 0})) throw Error("A camera cannot be dragged without end");
    if (!LockMouseX) DragYaw(deltaX);
    if (!LockMouseY) _desiredMouseY += deltaY;
    LimitPitch();
}

void OrbitCamera::SetAlignCameraWhenMoving(bool on) {
    // Only switching it off goes further: the wanted angles become the present ones, so a swing
    // under way has nothing left to cover.
    if (std::exchange(AlignCameraWhenMoving, on) == on || on) return;
    _mouseX = _mouseXSmooth;
    _mouseY = _mouseYSmooth;
}

void OrbitCamera::OnCreate() {
    _rpgViewFrustum = Owner().GetOrAddComponent<CameraViewFrustum>();
    UpdateCameraImmediately();
    // Comes after the reset, which may change m_followDistance, so the camera starts at that
    // distance without easing.
    _distanceSmooth = m_followDistance;
    if (TargetTransform) preTargetPosition = TargetTransform->Position();
}

void OrbitCamera::UpdateFollow() {
    if (!TargetTransform || !camera) return;
    _cameraPivotPosition = TargetTransform->PointToWorld(PivotOffset());
    SmoothAngles();
    _distanceSmooth = NextDistance();
    PlaceCamera();
}

void OrbitCamera::WantView(float yaw, float pitch, float distance) {
    _mouseX = yaw;
    // Both pitches are set together, because LimitPitch derives _mouseY from _desiredMouseY at the
    // next drag and would bring the old pitch back.
    _mouseY = _desiredMouseY = pitch;
    m_followDistance = distance;
}

Vec3 OrbitCamera::TakeTargetMove() {
    const Vec3 position = TargetTransform->Position();
    return position - std::exchange(preTargetPosition, position);
}

// At a yaw of 350, a drag by 20 gives 370, which becomes 10. A smoothed yaw of 345 becomes -15, so
// there are still 25 degrees to go.
void OrbitCamera::DragYaw(float delta) {
    _mouseX += delta;
    if (ConstrainMouseX) _mouseX = Clamp(_mouseX, minChangeRotateY, maxChangeRotateY);
    if (std::abs(_mouseX) <= FullTurn) return;
    // The smoothed yaw wraps along, so that the camera does not swing back the long way.
    _mouseXSmooth -= std::copysign(FullTurn, _mouseX);
    _mouseX = std::fmod(_mouseX, FullTurn);
}

void OrbitCamera::LimitPitch() {
    // While constrained, the orbit pitch does not fall below its present value. The rest of the
    // drag stays in _desiredMouseY, and PlaceCamera tilts the view by the difference. With both at
    // 10, limits of -40 and 80 and a drag by -30, _mouseY stays 10 and _desiredMouseY becomes -20,
    // a tilt of -30.
    if (mouseYConstrained) {
        _mouseY = Clamp(_desiredMouseY, std::max(_mouseY, minChangeRotateX), maxChangeRotateX);
        _desiredMouseY =
            Clamp(std::max(_desiredMouseY, _mouseY - MaxTilt), minChangeRotateX, maxChangeRotateX);
    } else {
        _mouseY = _desiredMouseY = Clamp(_desiredMouseY, minChangeRotateX, maxChangeRotateX);
    }
}

void OrbitCamera::SmoothAngles() {
    // Asked even when aligning is off, since an override may count time in it, as NewCameraFollow
    // does.
    const Alignment alignment = CheckAlignment();
    _alignCameraWithCharacter = alignment.isDue;
    if (AlignCameraWhenMoving && alignment.isDue) AlignCameraWithCharacter();
    const bool aligns = AlignCameraWhenMoving && (alignment.isDue || alignment.isSwinging);
    const float smoothTime = aligns ? AlignCameraSmoothTime : MouseSmoothTime;
    _mouseXSmooth = SmoothDamp(_mouseXSmooth, _mouseX, yawVelocity, smoothTime, Time::Delta());
    _mouseYSmooth = SmoothDamp(_mouseYSmooth, _mouseY, pitchVelocity, smoothTime, Time::Delta());
}

void OrbitCamera::AlignCameraWithCharacter() {
    const Vec3 forward = TargetTransform->Forward();
    const float angle = AngleBetween(forward, startTargetForward);
    if (angle == 0) return;
    // The side is read from forward.x. From a smoothed yaw of 170, a wanted -170 becomes 190, a
    // swing of 20 degrees instead of 340.
    _mouseX = NearerYaw(_mouseXSmooth, forward.x > 0 ? angle : -angle);
    _mouseY = m_YRotate;
}

// A hit at 9 with a near plane of 0.3 leaves 8.7 clear: from 15 the camera is put there at once,
// from 5 it eases out.
float OrbitCamera::NextDistance() {
    _desiredPosition = GetCameraPosition(_mouseYSmooth, _mouseXSmooth, m_followDistance);
    if (const std::optional<float> clear = ClearDistance(_desiredPosition)) {
        // It jumps in, so as never to look through a wall, and eases out.
        return _distanceSmooth < *clear ? EaseDistanceTo(*clear) : *clear;
    }
    // The wanted spot is free, but the camera may still be farther out. If the follow distance
    // drops from 15 to 5 while the camera is at 12, a wall at 9 is found only by this second test.
    const std::optional<float> clear =
        ClearDistance(GetCameraPosition(_mouseYSmooth, _mouseXSmooth, _distanceSmooth));
    return clear ? *clear : EaseDistanceTo(m_followDistance);
}

float OrbitCamera::EaseDistanceTo(float distance) {
    return SmoothDamp(_distanceSmooth, distance, distanceVelocity, DistanceSmoothTime, Time::Delta());
}

std::optional<float> OrbitCamera::ClearDistance(Vec3 position) {
    if (!_rpgViewFrustum) return std::nullopt;
    const float distance = _rpgViewFrustum->CheckForOcclusion(position, _cameraPivotPosition, *camera);
    if (distance == CameraViewFrustum::Unblocked) return std::nullopt;
    return distance - camera->nearPlane;
}

void OrbitCamera::PlaceCamera() {
    Transform& eye = camera->GetTransform();
    eye.SetPosition(GetCameraPosition(_mouseYSmooth, _mouseXSmooth, _distanceSmooth));
    // Almost on the pivot, LookAt has hardly a direction to go by, so the rotation is built from
    // the angles instead.
    if (_distanceSmooth > FirstPersonDistance) {
        eye.LookAt(_cameraPivotPosition);
    } else {
        eye.SetRotation(GetTransform().Rotation() * FromEuler({_mouseYSmooth, _mouseXSmooth, 0}));
    }
    // Has to come last, since the rotation set above would overwrite the tilt.
    if (mouseYConstrained) eye.TurnLocally({_desiredMouseY - _mouseY, 0, 0});
}

Vec3 OrbitCamera::GetCameraPosition(float pitch, float yaw, float distance) {
    // The orbit axes are taken from the target once per request and then kept, so a target that
    // turns does not carry the camera round with it.
    if (std::exchange(isResetForward, false)) {
        startTargetForward = TargetTransform->Forward();
        startTargetRight = TargetTransform->Right();
    }
    return _cameraPivotPosition + OrbitOffset(startTargetForward, startTargetRight, pitch, yaw, distance);
}

}  // namespace lumora
