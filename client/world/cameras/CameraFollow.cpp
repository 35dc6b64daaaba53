/*
 * Keeps a camera at a clamped distance behind its target. `UpdateFollow` eases the position and
 * `UpdateView` the rotation and field of view. The wanted position is derived from the camera's
 * current forward, so turning the camera also swings it round the target. With free rotation on, a
 * drag turns `camera` directly, and its angles become the goal of `UpdateTargetRotation`.
 */
#include "client/world/cameras/CameraFollow.h"

#include "client/world/cameras/CameraMath.h"
#include "client/world/cameras/CameraRotationSlot.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace lumora {
namespace {

constexpr float FollowedHeight = 0.8f;  ///< Above the target's feet, as is the next.
constexpr float PlacedHeight = 0.5f;
constexpr float RestingSpeed = 8;
constexpr float DragPerDegree = 10;
constexpr float SameRotationDot = 0.999999f;

}  // namespace

void CameraFollow::Describe(TypeBuilder<CameraFollow>& type) {
    type.Base<TargetCamera>()
        .StaticField("DefaultPositionSpeed", &DefaultPositionSpeed)
        .StaticField("DefaultFieldofView", &DefaultFieldofView)
        .StaticField("DefaultXRotation", &DefaultXRotation)
        .StaticField("DefaultYRotation", &DefaultYRotation)
        .StaticField("DefaultFollowDistance", &DefaultFollowDistance);
}

void CameraFollow::UpdateCameraImmediately() {
    ClampDistance();
    if (!TargetTransform) return;
    // The configured angles are used here, so the result does not depend on how far the rotation
    // has eased.
    const Vec3 forward = FromEuler({m_XRotate, m_YRotate, 0}) * Axis::Forward;
    m_lookPos = TargetTransform->Position() + Axis::Up * PlacedHeight - forward * m_followDistance;
    GetTransform().SetPosition(m_lookPos);
    LookAtTarget();
}

void CameraFollow::UpdateCameraRotate(float deltaX, float deltaY) {
    if (!isOpenFreeRotate || !camera || !TargetTransform) return;
    Transform& eye = camera->GetTransform();
    const Vec3 pivot = TargetTransform->Position();
    eye.TurnAround(pivot, eye.Up(), deltaX / DragPerDegree);
    // The right axis is read after the first turn, so the pitch follows the new yaw.
    eye.TurnAround(pivot, eye.Right(), deltaY / DragPerDegree);

    Vec3 angles = eye.EulerAngles();
    angles.x = LimitDraggedAngle(angles.x, deltaY, minChangeRotateX, maxChangeRotateX);
    angles.y = LimitDraggedAngle(angles.y, deltaX, minChangeRotateY, maxChangeRotateY);
    eye.SetEulerAngles(angles);
    CameraRotationSlot::SetChangeCameraRotate(angles);
}

void CameraFollow::UpdateFollow() {
    ClampDistance();
    if (!TargetTransform) return;
    Transform& transform = GetTransform();
    m_lookPos = TargetTransform->Position() + Axis::Up * (m_followHeight + FollowedHeight) -
                transform.Forward() * m_followDistance;
    dis = glm::distance(transform.Position(), m_lookPos);
    // This also keeps the division by `dis` below from meeting zero. The speed is static, so the
    // reset reaches all cameras of this class.
    if (dis == 0) {
        DefaultPositionSpeed = RestingSpeed;
        return;
    }
    float share = m_followUpdateSpeed;
    if (UpdateModel == 1) {
        // At speed 8 and a frame of 0.02 s, any distance from 1 up gives a share of 0.16. Nearer,
        // the camera moves at a steady 8 units per second: 0.5 away gives 0.32, and 0.1 gives 1.6,
        // which `SlerpVectors` treats as arrival.
        m_followPositionSpeed = DefaultPositionSpeed * std::max(dis, 1.0f);
        share = Time::Delta() / dis * m_followPositionSpeed;
    }
    transform.SetPosition(SlerpVectors(transform.Position(), m_lookPos, share));
}

void CameraFollow::UpdateView() {
    if (!lockCameraPosition) UpdateTargetRotation();
    EaseFieldOfView(DefaultFieldofView);
}

void CameraFollow::ClampDistance() {
    m_followDistance = Clamp(m_followDistance, m_followMinDistance, m_followMaxDistance);
}

void CameraFollow::UpdateTargetRotation() {
    if (isOpenFreeRotate && !camera) return;
    const Vec3 angles =
        isOpenFreeRotate ? camera->GetTransform().EulerAngles() : Vec3(m_XRotate, m_YRotate, 0);
    // Turns about the eye's own axes can add roll, so only pitch and yaw are kept.
    m_targetCameraRotation = FromEuler({angles.x, angles.y, 0});

    const Quat current = GetTransform().Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value.
    if (std::abs(glm::dot(current, m_targetCameraRotation)) > SameRotationDot) return;
    GetTransform().SetRotation(isChangeRotateing
                                   ? m_targetCameraRotation
                                   : Slerp(current, m_targetCameraRotation, m_followUpdateRotate));
}

}  // namespace lumora
