#pragma once

#include "client/world/cameras/OrbitCamera.h"

namespace lumora {

/// The orbit camera of the character scenes. It has two views: the configured one, and one for before the
/// game.
class CameraFollowForScenePerson : public OrbitCamera {
public:
    static void Describe(engine::TypeBuilder<CameraFollowForScenePerson>& type);

    // Only scripts read these.
    static inline float DefaultXRotation = 35;
    static inline float DefaultYRotation = 0;
    static inline float DefaultPositionSpeed = 8;
    static inline float DefaultFieldofView = 32;

    CameraFollowForScenePerson();

    float DefaultFollowDistance = 15;
    float m_feildOfView = 40;                  ///< Scenes spell it so.
    engine::Vec3 CameraPivotLocalPositionPre;  ///< The pivot of the view in use.

    float preGameXRotate = 10;
    float preGameYRotate = 35;
    float preGameFollowDistance = 18;
    float preGameFieldOfView = 40;

    void ResetView() override;
    /// The view for before the game, whose pitch cannot be dragged.
    void ResetView2();
    /// Scripts call it, and it only gives its argument back.
    bool SetAlignCameraWithCharacter(bool align) const { return align; }

protected:
    void UpdateView() override;
    engine::Vec3 PivotOffset() const override { return CameraPivotLocalPositionPre; }
    Alignment CheckAlignment() override;
};

}  // namespace lumora
