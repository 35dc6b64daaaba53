#pragma once

#include "client/world/cameras/OrbitCamera.h"

namespace lumora {

/// The orbit camera that the scripts drive. It looks at set intervals whether to swing behind the target.
class NewCameraFollow : public OrbitCamera {
public:
    static void Describe(engine::TypeBuilder<NewCameraFollow>& type);

    static inline float DefaultFollowDistance = 15;
    static inline float DefaultFieldofView = 32;
    // Only scripts read these.
    static inline float DefaultXRotation = 35;
    static inline float DefaultYRotation = 0;
    static inline float DefaultPositionSpeed = 8;

    NewCameraFollow() { DistanceSmoothTime = 2.7f; }

    float AlignTimeOffset = 0;    ///< Seconds between two looks.
    float curAlignOffset = 0;     ///< Seconds to the next.
    float AlignOpenDistance = 0;  ///< How far the target must have moved between two looks.

    void ResetView() override { WantView(m_XRotate, m_YRotate, DefaultFollowDistance); }
    /// Scripts spell it so.
    void SetAlignTimeOffet(float seconds) { AlignTimeOffset = seconds; }
    void SetAlignOpenDis(float distance) { AlignOpenDistance = distance; }

protected:
    void UpdateView() override { EaseFieldOfView(DefaultFieldofView); }
    Alignment CheckAlignment() override;
};

}  // namespace lumora
