/*
 * Keeps the shared list of enabled markers and answers whether a camera needs the distortion.
 * OnEnable and OnDisable edit the list only while `isEnabledDistortion` is on.
 */
#include "client/render/DistortionObj.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void DistortionObj::Describe(TypeBuilder<DistortionObj>& type) {
    type.StaticField("distortionObjs", &distortionObjs)
        .StaticField("isEnabledDistortion", &isEnabledDistortion);
}

bool DistortionObj::AnyOnDistortionLayer() {
    return std::ranges::any_of(distortionObjs, [](const Ref<DistortionObj>& marker) {
        // A marker disabled while the switch is off stays listed and may be gone by now, so the
        // reference is tested before its layer is read.
        return marker && marker->Owner().Layer() == DistortionLayer;
    });
}

bool DistortionObj::ShowsIn(const Camera& camera) {
    if (camera.kind == CameraKind::SceneView) return true;
    // A culling mask of 0 selects no layer, so even the main camera is left out then.
    return camera.kind != CameraKind::Preview && Camera::Main() == Ref(&camera) && camera.cullingMask != 0;
}

void DistortionObj::OnEnable() {
    // A marker that stayed listed while the switch was off would otherwise be added twice when it
    // is enabled again.
    const bool isListed = std::ranges::find(distortionObjs, Ref(this)) != distortionObjs.end();
    if (isEnabledDistortion && !isListed) distortionObjs.emplace_back(this);
}

void DistortionObj::OnDisable() {
    if (isEnabledDistortion) std::erase(distortionObjs, Ref(this));
}

}  // namespace lumora
