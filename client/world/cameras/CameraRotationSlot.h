#pragma once

#include "engine/base/Math.h"

namespace lumora {

/// Where the follow camera leaves the angles that the player has dragged it to, for the scripts. They reach
/// it through `ScriptUtils`, and only they clear the flag.
struct CameraRotationSlot {
    static inline engine::Vec3 changeCameraRotate;
    static inline bool isChangeCameraRotate = false;

    static void SetChangeCameraRotate(engine::Vec3 angles) {
        changeCameraRotate = angles;
        isChangeCameraRotate = true;
    }
    static engine::Vec3 GetChangeCameraRotate() { return changeCameraRotate; }
};

}  // namespace lumora
