/*
 * Decides when the camera should swing behind the target; OrbitCamera asks through CheckAlignment
 * each time it smooths its angles. A countdown spaces the looks, and an AlignTimeOffset of 0 makes
 * every call a look.
 */
#include "client/world/cameras/NewCameraFollow.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace lumora {

void NewCameraFollow::Describe(TypeBuilder<NewCameraFollow>& type) {
    type.Base<OrbitCamera>()
        .StaticField("DefaultFollowDistance", &DefaultFollowDistance)
        .StaticField("DefaultFieldofView", &DefaultFieldofView)
        .StaticField("DefaultXRotation", &DefaultXRotation)
        .StaticField("DefaultYRotation", &DefaultYRotation)
        .StaticField("DefaultPositionSpeed", &DefaultPositionSpeed)
        .Field("AlignTimeOffset", &NewCameraFollow::AlignTimeOffset, Stored | Scripted)
        .Field("curAlignOffset", &NewCameraFollow::curAlignOffset, Stored | Scripted)
        .Field("AlignOpenDistance", &NewCameraFollow::AlignOpenDistance, Stored | Scripted)
        .Method("SetAlignTimeOffet", &NewCameraFollow::SetAlignTimeOffet)
        .Method("SetAlignOpenDis", &NewCameraFollow::SetAlignOpenDis);
}

OrbitCamera::Alignment NewCameraFollow::CheckAlignment() {
    curAlignOffset -= Time::Delta();
    if (curAlignOffset > 0) {
        const float sinceLastLook = AlignTimeOffset - curAlignOffset;
        // With an AlignTimeOffset of 2 and 1.5 left, 0.5 seconds have passed, so an
        // AlignCameraSmoothTime of 0.5 or more still counts as swinging.
        return {.isSwinging = sinceLastLook <= AlignCameraSmoothTime || IsTurning()};
    }
    curAlignOffset = AlignTimeOffset;
    // Taken at a look only, so that it covers the whole time since the last one.
    const Vec3 move = TakeTargetMove();
    // A purely vertical move such as (0, 3, 0) is not due, even with an AlignOpenDistance of 0.
    return {.isDue = (move.x != 0 || move.z != 0) && glm::length(move) >= AlignOpenDistance,
            .isSwinging = true};
}

}  // namespace lumora
