#pragma once

#include "client/world/cameras/TargetCamera.h"

namespace lumora {

/// Trails the target along its own line of sight. `camera` is normally on the same object. Drags are reported
/// to the `CameraRotationSlot`.
class CameraFollow : public TargetCamera {
public:
    static void Describe(engine::TypeBuilder<CameraFollow>& type);

    static inline float DefaultPositionSpeed = 8;  ///< Goes back to 8 whenever a camera has arrived.
    static inline float DefaultFieldofView = 32;
    // Only scripts read these.
    static inline float DefaultXRotation = 35;
    static inline float DefaultYRotation = 0;
    static inline float DefaultFollowDistance = 15;

    /// Scenes and scripts know the yaw limit as 3603, not 360.
    CameraFollow() { maxChangeRotateY = 3603; }

    void UpdateCameraImmediately() override;
    /// Ten units of drag turn it by a degree.
    void UpdateCameraRotate(float deltaX, float deltaY) override;

protected:
    void UpdateFollow() override;
    void UpdateView() override;

private:
    void ClampDistance();
    void UpdateTargetRotation();
};

}  // namespace lumora
