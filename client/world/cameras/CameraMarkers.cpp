/*
 * Makes the culling choice of a marked object storable and open to scripts.
 */
#include "client/world/cameras/CameraMarkers.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace lumora {

void InCameraRectGOCullingType::Describe(TypeBuilder<InCameraRectGOCullingType>& type) {
    type.Field("cullingType", &InCameraRectGOCullingType::cullingType, Stored | Scripted);
}

}  // namespace lumora
