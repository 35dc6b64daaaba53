#pragma once

#include "client/world/effects/NcEffectBehaviour.h"

namespace lumora {

/// Keeps an effect turned to the main camera.
class NcBillboard : public NcEffectBehaviour {
public:
    enum class AXIS_TYPE { AXIS_FORWARD, AXIS_BACK, AXIS_RIGHT, AXIS_LEFT, AXIS_UP, AXIS_DOWN };
    enum class ROTATION {
        NONE,
        RND,     ///< By an angle that is drawn at each enable.
        ROTATE,  ///< By one frame's angle. Only a turn that `m_bFixedObjectUp` keeps adds up to a spin.
    };
    enum class AXIS { X, Y, Z };

    static void Describe(engine::TypeBuilder<NcBillboard>& type);

    bool m_bCameraLookAt = false;   ///< Towards the camera's position, rather than against its view.
    bool m_bFixedObjectUp = false;  ///< Keeps the object's own up, rather than taking the camera's.
    bool m_bFixedStand = false;     ///< Does not pitch.
    AXIS_TYPE m_FrontAxis = AXIS_TYPE::AXIS_FORWARD;  ///< The side that the camera sees.
    ROTATION m_RatationMode = ROTATION::NONE;         ///< Spelled so, as is the next.
    AXIS m_RatationAxis = AXIS::Z;
    float m_fRotationValue = 180;  ///< Degrees per second.

    /// Draws a new random angle and, while enabled, turns at once.
    void UpdateBillboard();

protected:
    void OnEnable() override { UpdateBillboard(); }

private:
    void OnUpdate() override { FaceCamera(); }
    void FaceCamera();
    float ExtraAngle() const;

    float m_fRndValue = 0;
};

}  // namespace lumora
