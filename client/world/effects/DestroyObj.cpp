/*
 * Schedules the destruction of the owner from OnStart; the delay is read there, so it has to be
 * set before.
 */
#include "client/world/effects/DestroyObj.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void DestroyObj::Describe(TypeBuilder<DestroyObj>& type) {
    type.Field("DestroyTimeDelay", &DestroyObj::DestroyTimeDelay, Stored);
}

void DestroyObj::OnStart() {
    CallAfter(DestroyTimeDelay, [this] { Owner().Destroy(); });
}

}  // namespace lumora
