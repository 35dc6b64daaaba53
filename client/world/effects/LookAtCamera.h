#pragma once

#include "engine/pipeline/Camera.h"

namespace lumora {

/// Keeps its object turned to a camera's position.
class LookAtCamera : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LookAtCamera>& type);

    engine::Ref<engine::Camera> lookAtCamera;    ///< The main camera when none is set by the start.
    engine::Vec3 additionalRotation{0, 180, 0};  ///< The default shows the camera the side that a quad has.

    void LookCam();

protected:
    void OnStart() override;

private:
    void OnUpdate() override { LookCam(); }
};

}  // namespace lumora
