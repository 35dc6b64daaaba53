/*
 * Keeps a fixed set of lightning flashes and sets them off one at a time after random waits.
 * OnStart makes the copies; OnUpdate moves one from the unused to the used list, places it and
 * activates it, which starts its animation. The flash calls BackToPool when it has finished, so a
 * flash is in one list at a time.
 */
#include "client/render/environment/sky/ThunderManager.h"

#include "client/render/environment/sky/ThunderLightning.h"
#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

void ThunderManager::Describe(TypeBuilder<ThunderManager>& type) {
    type.Field("LightningPrefab", &ThunderManager::LightningPrefab, Stored | Scripted)
        .Field("poolSize", &ThunderManager::poolSize, Stored | Scripted)
        .Field("scale", &ThunderManager::scale, Stored | Scripted)
        .Field("positionSphereWidth", &ThunderManager::positionSphereWidth, Stored | Scripted)
        .Field("positionSphereDepth", &ThunderManager::positionSphereDepth, Stored | Scripted)
        .Field("positionSphereHeight", &ThunderManager::positionSphereHeight, Stored | Scripted)
        .Field("probability", &ThunderManager::probability, Stored | Scripted)
        .Field("minDelayCurve", &ThunderManager::minDelayCurve, Stored | Scripted)
        .Field("maxDelayCurve", &ThunderManager::maxDelayCurve, Stored | Scripted);
}

void ThunderManager::OnStart() {
    if (poolSize > MaxPoolSize) throw Error("A pool of {} flashes is more than {}", poolSize, MaxPoolSize);
    // A pool size of 0 or less needs no prefab: no copies are made, and no lightning follows.
    if (poolSize > 0 && !(LightningPrefab && LightningPrefab->GetComponent<ThunderLightning>())) {
        throw Error("{} has no flash to copy: its LightningPrefab needs a ThunderLightning", Owner().Path());
    }
    for (int count = 0; count < poolSize; ++count) {
        const Ref<SceneObject> flash = LightningPrefab->Clone();
        // The flash needs this link to find its way back when it ends.
        flash->GetComponent<ThunderLightning>()->pool = this;
        flash->GetTransform().SetLocalScale(Vec3(scale));
        flash->SetParent(Owner());
        poolLightningUnused.push_back(flash);
    }
    // The used list can then take every flash without growing.
    poolLightningUsed.reserve(poolLightningUnused.size());
}

// A place in the manager's own space, as the flashes are its children. By default x and z lie
// within 25 of the centre and y within 10.
Vec3 ThunderManager::RandomPlace() const {
    Random& random = Random::Shared();
    const float x = random.Range(-positionSphereWidth, positionSphereWidth);
    const float z = random.Range(-positionSphereHeight, positionSphereHeight);
    return {x, random.Range(-positionSphereDepth, positionSphereDepth), z};
}

void ThunderManager::OnUpdate() {
    // Both times start at 0, so the first flash need not wait. While the pool is empty the wait is
    // not restarted, so an overdue flash goes off at the first update after one comes back.
    if (Time::Now() - timeSinceLastLightning < nextLightningIn || poolLightningUnused.empty()) return;
    const Ref<SceneObject> flash = poolLightningUnused.back();
    poolLightningUnused.pop_back();
    poolLightningUsed.push_back(flash);
    // The place is set before activation, because the flash turns by its position as soon as it is
    // enabled.
    flash->GetTransform().SetLocalPosition(RandomPlace());
    flash->SetActive(true);

    timeSinceLastLightning = Time::Now();
    // With the default curves a probability of 1 waits between 0.05 and 0.4, and one of 0 between
    // 3 and 10.
    nextLightningIn =
        Random::Shared().Range(minDelayCurve.Evaluate(probability), maxDelayCurve.Evaluate(probability));
}

// To be called once for each flash taken out; a second call would list the same flash twice. The
// flash returned last is the next to be used.
void ThunderManager::BackToPool(Ref<SceneObject> flash) {
    std::erase(poolLightningUsed, flash);
    poolLightningUnused.push_back(flash);
}

}  // namespace lumora
