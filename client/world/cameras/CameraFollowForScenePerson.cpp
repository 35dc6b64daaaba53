/*
 * Switches an orbit camera between its configured view and the one for before the game.
 * `ResetView` and `ResetView2` set the same things, namely angles, distance, pivot, pitch lock and
 * field of view, so neither leaves traces of the other. `UpdateView` then places the camera
 * without easing unless free rotation is on.
 */
#include "client/world/cameras/CameraFollowForScenePerson.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace lumora {
namespace {

constexpr float PreGamePivotHeight = 1.1f;

}  // namespace

void CameraFollowForScenePerson::Describe(TypeBuilder<CameraFollowForScenePerson>& type) {
    using Self = CameraFollowForScenePerson;
    type.Base<OrbitCamera>()
        .StaticField("DefaultXRotation", &DefaultXRotation)
        .StaticField("DefaultYRotation", &DefaultYRotation)
        .StaticField("DefaultPositionSpeed", &DefaultPositionSpeed)
        .StaticField("DefaultFieldofView", &DefaultFieldofView)
        .Field("DefaultFollowDistance", &Self::DefaultFollowDistance, Stored | Scripted)
        .Field("m_feildOfView", &Self::m_feildOfView, Stored | Scripted)
        .Field("CameraPivotLocalPositionPre", &Self::CameraPivotLocalPositionPre, Stored | Scripted)
        .Field("preGameXRotate", &Self::preGameXRotate, Stored | Scripted)
        .Field("preGameYRotate", &Self::preGameYRotate, Stored | Scripted)
        .Field("preGameFollowDistance", &Self::preGameFollowDistance, Stored | Scripted)
        .Field("preGameFieldOfView", &Self::preGameFieldOfView, Stored | Scripted)
        .Method("ResetView2", &Self::ResetView2)
        .Method("SetAlignCameraWithCharacter", &Self::SetAlignCameraWithCharacter);
}

CameraFollowForScenePerson::CameraFollowForScenePerson() {
    // These belong to a base class, so they can only be assigned in the body.
    m_XRotate = 10;
    m_YRotate = 35;
}

void CameraFollowForScenePerson::ResetView() {
    WantView(m_XRotate, m_YRotate, DefaultFollowDistance);
    // The pivot is copied, so a later change of `CameraPivotLocalPosition` shows only after the
    // next `ResetView`.
    CameraPivotLocalPositionPre = CameraPivotLocalPosition;
    LockMouseY = false;
    if (camera) camera->fieldOfView = m_feildOfView;
}

void CameraFollowForScenePerson::ResetView2() {
    WantView(preGameXRotate, preGameYRotate, preGameFollowDistance);
    CameraPivotLocalPositionPre = Axis::Up * PreGamePivotHeight;
    LockMouseY = true;
    if (camera) camera->fieldOfView = preGameFieldOfView;
}

void CameraFollowForScenePerson::UpdateView() {
    if (!isOpenFreeRotate) UpdateCameraImmediately();
}

OrbitCamera::Alignment CameraFollowForScenePerson::CheckAlignment() {
    const Vec3 move = TakeTargetMove();
    // The comparison with zero is exact, so the slightest horizontal move makes alignment due,
    // while a purely vertical one does not.
    return {.isDue = move.x != 0 || move.z != 0};
}

}  // namespace lumora
