#pragma once

#include "client/world/cameras/CameraViewFrustum.h"
#include "client/world/cameras/TargetCamera.h"

namespace lumora {

/// Circles a pivot above the target at a smoothed yaw, pitch and distance, and comes closer where its
/// `CameraViewFrustum` finds the view blocked. It moves `camera`, which is normally on another object.
class OrbitCamera : public TargetCamera {
public:
    static void Describe(engine::TypeBuilder<OrbitCamera>& type);

    engine::Vec3 CameraPivotLocalPosition{0, 1.1f, 0};  ///< In the target's own space.
    /// Takes the way that the target faces at the next update as yaw 0, and is then cleared.
    bool isResetForward = true;

    bool LockMouseX = false;  ///< Ignores drags along that axis, as does the next.
    bool LockMouseY = false;
    bool ConstrainMouseX = false;  ///< Holds the yaw within its limits.
    /// Tilts the view, instead of moving the camera, by what a drag asks for below the present pitch.
    bool mouseYConstrained = false;
    bool AlignCameraWhenMoving = false;  ///< Swings behind the target while that walks.

    // Seconds.
    float MouseSmoothTime = 0.08f;
    float AlignCameraSmoothTime = 0.2f;
    float DistanceSmoothTime = 0.2f;

    // Only scripts read these.
    float MouseXSensitivity = 8;
    float MouseYSensitivity = 8;

    /// Wants the configured view again, and eases there.
    virtual void ResetView() = 0;
    /// The distance still eases.
    void UpdateCameraImmediately() override;
    /// In degrees.
    void UpdateCameraRotate(float deltaX, float deltaY) override;
    /// Switching it off stops a swing where it is.
    void SetAlignCameraWhenMoving(bool on);
    engine::Ref<CameraViewFrustum> GetCameraViewFrustum() const { return _rpgViewFrustum; }

protected:
    struct Alignment {
        bool isDue = false;       ///< The target has moved enough to swing behind it.
        bool isSwinging = false;  ///< An earlier swing still sets the pace.
    };

    void OnCreate() override;
    void UpdateFollow() final;

    virtual engine::Vec3 PivotOffset() const { return CameraPivotLocalPosition; }
    virtual Alignment CheckAlignment() = 0;

    void WantView(float yaw, float pitch, float distance);
    /// How far the target has moved since this was last asked.
    engine::Vec3 TakeTargetMove();
    bool IsTurning() const { return _mouseXSmooth != _mouseX || _mouseYSmooth != _mouseY; }

private:
    void DragYaw(float delta);
    void LimitPitch();
    void SmoothAngles();
    void AlignCameraWithCharacter();
    float NextDistance();
    float EaseDistanceTo(float distance);
    /// How far out the camera can go toward `position`; none when nothing is in the way.
    std::optional<float> ClearDistance(engine::Vec3 position);
    void PlaceCamera();
    engine::Vec3 GetCameraPosition(float pitch, float yaw, float distance);

    engine::Ref<CameraViewFrustum> _rpgViewFrustum;
    engine::Vec3 _cameraPivotPosition;
    engine::Vec3 _desiredPosition;
    engine::Vec3 preTargetPosition;
    engine::Vec3 startTargetForward;
    engine::Vec3 startTargetRight;
    bool _alignCameraWithCharacter = false;

    float _mouseX = 0;         ///< The wanted yaw.
    float _mouseY = 0;         ///< The wanted pitch.
    float _desiredMouseY = 0;  ///< The pitch that the drags ask for.
    float _mouseXSmooth = 0;
    float _mouseYSmooth = 0;
    float _distanceSmooth = 0;
    float yawVelocity = 0;
    float pitchVelocity = 0;
    float distanceVelocity = 0;
};

}  // namespace lumora
