/*
 * Runs the update that the target cameras share and leaves the movement to the derived class.
 * `OnLateUpdate` is final, so a derived camera takes part through `UpdateFollow`, which a locked
 * camera skips, and `UpdateView`, which ends both paths. `EaseFieldOfView` and `LookAtTarget` are
 * helpers that tolerate a missing camera or target.
 */
#include "client/world/cameras/TargetCamera.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace lumora {

void TargetCamera::Describe(TypeBuilder<TargetCamera>& type) {
    // The strings are the names under which scripts find the fields, so they have to keep their
    // spelling when a member is renamed. `UpdateCameraImmediately` and `UpdateCameraRotate` are
    // virtual: a call through these base pointers reaches the override of the actual camera.
    type.Field("CanUpdate", &TargetCamera::CanUpdate, Stored | Scripted)
        .Field("TargetTransform", &TargetCamera::TargetTransform, Stored | Scripted)
        .Field("camera", &TargetCamera::camera, Stored | Scripted)
        .Field("lockCameraPosition", &TargetCamera::lockCameraPosition, Stored | Scripted)
        .Field("lastX", &TargetCamera::lastX, Stored | Scripted)
        .Field("m_followDistance", &TargetCamera::m_followDistance, Stored | Scripted)
        .Field("m_XRotate", &TargetCamera::m_XRotate, Stored | Scripted)
        .Field("m_YRotate", &TargetCamera::m_YRotate, Stored | Scripted)
        .Field("isOpenFreeRotate", &TargetCamera::isOpenFreeRotate, Stored | Scripted)
        .Field("minChangeRotateX", &TargetCamera::minChangeRotateX, Stored | Scripted)
        .Field("maxChangeRotateX", &TargetCamera::maxChangeRotateX, Stored | Scripted)
        .Field("minChangeRotateY", &TargetCamera::minChangeRotateY, Stored | Scripted)
        .Field("maxChangeRotateY", &TargetCamera::maxChangeRotateY, Stored | Scripted)
        .Field("CanUpdateField", &TargetCamera::CanUpdateField, Stored | Scripted)
        .Field("m_followfieldSpeed", &TargetCamera::m_followfieldSpeed, Stored | Scripted)
        .Field("m_followMinDistance", &TargetCamera::m_followMinDistance, Stored | Scripted)
        .Field("m_followMaxDistance", &TargetCamera::m_followMaxDistance, Stored | Scripted)
        .Field("m_followHeight", &TargetCamera::m_followHeight, Stored | Scripted)
        .Field("UpdateModel", &TargetCamera::UpdateModel, Stored | Scripted)
        .Field("m_followUpdateSpeed", &TargetCamera::m_followUpdateSpeed, Stored | Scripted)
        .Field("m_followUpdateRotate", &TargetCamera::m_followUpdateRotate, Stored | Scripted)
        .Field("isChangeRotateing", &TargetCamera::isChangeRotateing, Stored | Scripted)
        .Field("m_lookPos", &TargetCamera::m_lookPos, Stored | Scripted)
        .Field("dis", &TargetCamera::dis, Stored | Scripted)
        .Field("m_followPositionSpeed", &TargetCamera::m_followPositionSpeed, Stored | Scripted)
        .Field("m_targetCameraRotation", &TargetCamera::m_targetCameraRotation, Stored | Scripted)
        .Field("m_followRotationSpeed", &TargetCamera::m_followRotationSpeed, Stored | Scripted)
        .Field("check", &TargetCamera::check, Stored | Scripted)
        .Method("UpdateCameraImmediately", &TargetCamera::UpdateCameraImmediately)
        .Method("UpdateCameraRotate", &TargetCamera::UpdateCameraRotate)
        .Method("MouseControl", &TargetCamera::MouseControl);
}

void TargetCamera::LookAtTarget() {
    // Without a target the rotation stays as it was.
    if (TargetTransform) GetTransform().LookAt(TargetTransform->Position());
}

void TargetCamera::EaseFieldOfView(float wanted) {
    if (!CanUpdateField || !camera) return;
    // Moves by a share of what is left, so the change slows down as it nears `wanted`. With a
    // speed of 2 and a frame of 0.02 s the share is 0.04: from 60 toward 50 gives 59.6, then
    // 59.216.
    camera->fieldOfView = Lerp(camera->fieldOfView, wanted, Time::Delta() * m_followfieldSpeed);
}

void TargetCamera::OnLateUpdate() {
    // `CanUpdate` starts as false, so the camera stands still, and `lastX` keeps its value, until
    // something sets it.
    if (!CanUpdate) return;
    if (lockCameraPosition) {
        LookAtTarget();
    } else {
        UpdateFollow();
    }
    // Taken after the follow step, so that it holds this update's position, but before
    // `UpdateView` runs.
    lastX = GetTransform().Position().x;
    UpdateView();
}

}  // namespace lumora
