#pragma once

#include "engine/pipeline/Camera.h"
#include "engine/scene/Transform.h"

namespace lumora {

/// What the follow camera and the orbit cameras have in common: one set of fields, so that a script can swap
/// one for another, and a late update that either follows the target or, when locked, only looks at it.
/// Angles are degrees.
class TargetCamera : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TargetCamera>& type);

    bool CanUpdate = false;
    engine::Ref<engine::Transform> TargetTransform;
    engine::Ref<engine::Camera> camera;
    bool lockCameraPosition = false;
    float lastX = 0;  ///< This object's world x after the last update.

    float m_followDistance = 16;
    float m_XRotate = 35;  ///< The follow camera's pitch, but an orbit camera's yaw.
    float m_YRotate = 0;   ///< The other of the two.

    bool isOpenFreeRotate = true;    ///< Whether drags turn the camera.
    float minChangeRotateX = 3.67f;  ///< X limits the pitch and Y the yaw, in all cameras.
    float maxChangeRotateX = 43.03f;
    float minChangeRotateY = -360;
    float maxChangeRotateY = 360;

    bool CanUpdateField = true;  ///< Whether the field of view eases to the class's default.
    float m_followfieldSpeed = 2;

    // Only the follow camera acts on these.
    float m_followMinDistance = 5;
    float m_followMaxDistance = 16;
    float m_followHeight = 0;
    int UpdateModel = 1;  ///< 1 moves by the distance and the time; any other by `m_followUpdateSpeed`.
    float m_followUpdateSpeed = 0.05f;   ///< The share of the way that is moved in a frame.
    float m_followUpdateRotate = 0.05f;  ///< The share of the way that is turned in a frame.
    bool isChangeRotateing = false;      ///< Turns at once instead. Scripts spell it so.
    engine::Vec3 m_lookPos;              ///< Where it is heading.
    float dis = 0;                       ///< How far from there it was.
    float m_followPositionSpeed = 8;
    engine::Quat m_targetCameraRotation;

    // Only scripts read these.
    float m_followRotationSpeed = 10;
    float check = 3;

    /// Goes to the configured view without easing.
    virtual void UpdateCameraImmediately() = 0;
    /// Turns by a drag, while `isOpenFreeRotate` is set.
    virtual void UpdateCameraRotate(float deltaX, float deltaY) = 0;
    /// Scripts call it, and it does nothing.
    void MouseControl() {}

protected:
    /// Runs while the camera is not locked.
    virtual void UpdateFollow() = 0;
    /// Ends each update, locked or not.
    virtual void UpdateView() = 0;

    void LookAtTarget();
    void EaseFieldOfView(float wanted);

private:
    void OnLateUpdate() final;
};

}  // namespace lumora
