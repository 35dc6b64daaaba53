/*
 * Picks which of three renderers stands for an object as the camera moves. An activation passes a
 * rule to StartChecks, which schedules Check; Check measures the distance and hands it to the
 * rule, and the rule calls Show with a level. Show alone changes the renderers, and ObjLodStatus
 * remembers its last choice.
 */
#include "client/world/markers/VY_SceneLodObject.h"

#include "engine/base/Random.h"
#include "engine/pipeline/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace lumora {
namespace {

constexpr float LeastCameraMove = 1e-5f;
/// The right version is ready a little before the camera starts to draw the object.
constexpr float CullMargin = 5;

}  // namespace

void VY_SceneLodObject::Describe(TypeBuilder<VY_SceneLodObject>& type) {
    using Self = VY_SceneLodObject;
    type.Field("LOD1", &Self::LOD1, Stored | Scripted)
        .Field("LOD2", &Self::LOD2, Stored | Scripted)
        .Field("LOD3", &Self::LOD3, Stored | Scripted)
        .Field("LOD2Start", &Self::LOD2Start, Stored | Scripted)
        .Field("LOD3Start", &Self::LOD3Start, Stored | Scripted)
        .Field("MaxViewDistance", &Self::MaxViewDistance, Stored | Scripted)
        .Field("Mode", &Self::Mode, Stored | Scripted)
        .Field("Interval", &Self::Interval, Stored | Scripted)
        .Field("PlayerCamera", &Self::PlayerCamera, Stored | Scripted)
        .Field("OldPlayerPos", &Self::OldPlayerPos, Stored | Scripted)
        .Field("ObjLodStatus", &Self::ObjLodStatus, Stored | Scripted)
        .Method("ActivateLODScrpt", &Self::ActivateLODScrpt)
        .Method("ActivateLODLay", &Self::ActivateLODLay);
}

void VY_SceneLodObject::StartChecks(Rule rule) {
    if (Mode != ScriptedMode) return;
    if (!PlayerCamera) PlayerCamera = Camera::Main()->GetTransform();
    // Earlier calls are dropped first, so activating under the other rule replaces the running one
    // instead of adding to it.
    CancelCalls();
    // The random start spreads the checks of many objects over the frames.
    CallEvery(Random::Shared().Range(0.0f, Interval), Interval, [this, rule] { Check(rule); });
}

void VY_SceneLodObject::Check(Rule rule) {
    // The old position is kept when the move is too small, so tiny moves add up until they count.
    if (!PlayerCamera || glm::distance(PlayerCamera->Position(), OldPlayerPos) < LeastCameraMove) return;
    OldPlayerPos = PlayerCamera->Position();
    const Vec3 offset = GetTransform().Position() - OldPlayerPos;
    (this->*rule)(std::hypot(offset.x, offset.z));
}

void VY_SceneLodObject::ShowByDistance(float distance) {
    // With the default limits, 15 gives level 1, 20 gives 2, 40 and 60 give 3, and 61 gives 0.
    Show(distance <= MaxViewDistance ? LevelAt(distance) : 0);
}

void VY_SceneLodObject::ShowWithinCullDistance(float distance) {
    const Ref<Camera> camera = PlayerCamera->Owner().GetComponent<Camera>();
    // Beyond the limit the last level stays as it is. With a cull distance of 50 the level follows
    // the camera up to 55.
    if (distance <= camera->layerCullDistances[Owner().Layer()] + CullMargin) Show(LevelAt(distance));
}

int VY_SceneLodObject::LevelAt(float distance) const {
    // LOD2Start must be below LOD3Start, or level 2 is never chosen.
    if (distance < LOD2Start) return 1;
    return distance < LOD3Start ? 2 : 3;
}

void VY_SceneLodObject::Show(int level) {
    // An unchanged level leaves the renderers alone, even if other code has switched them.
    if (std::exchange(ObjLodStatus, level) == level) return;
    const std::array versions{LOD1, LOD2, LOD3};
    // One renderer may stand for two levels, so they are told apart by identity.
    const Ref<Renderer> shown = level > 0 ? versions[level - 1] : nullptr;
    for (const Ref<Renderer>& version : versions) {
        if (version) version->SetEnabled(version == shown);
    }
}

}  // namespace lumora
