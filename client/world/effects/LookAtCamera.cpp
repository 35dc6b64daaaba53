/*
 * Turns an object to face a camera at the start and again at each update, then adds a fixed extra
 * turn.
 */
#include "client/world/effects/LookAtCamera.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace lumora {

using namespace engine;

void LookAtCamera::Describe(TypeBuilder<LookAtCamera>& type) {
    type.Field("lookAtCamera", &LookAtCamera::lookAtCamera, Stored)
        .Field("additionalRotation", &LookAtCamera::additionalRotation, Stored)
        .Method("LookCam", &LookAtCamera::LookCam);
}

void LookAtCamera::LookCam() {
    if (!lookAtCamera) return;
    Transform& transform = GetTransform();
    const Vec3 toCamera = lookAtCamera->GetTransform().Position() - transform.Position();
    // The extra turn is multiplied on the right, so it is about the object's own axes once it
    // faces the camera; on the left it would be about the world's.
    transform.SetRotation(LookRotation(toCamera) * FromEuler(additionalRotation));
}

void LookAtCamera::OnStart() {
    if (!lookAtCamera) lookAtCamera = Camera::Main();
    LookCam();
}

}  // namespace lumora
