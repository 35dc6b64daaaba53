/*
 * Makes randomly chosen copies of templates at even intervals, scattered in a box around the
 * object. The first enable sets the interval and the number of slots; later ones hide the copies
 * and start the counters again. OnUpdate waits out the delay, then calls MakeCopy, which draws
 * template, place and turn and has getGameObj fill the next slot or reuse the copy in it.
 * UpdateAnimation brings up the copies due by a given moment in one call.
 */
#include "client/world/effects/EffectTemplateGenerator.h"

#include "client/world/effects/EffectHierarchy.h"
#include "engine/base/Error.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

namespace {

Vec3 RandomWithin(Vec3 extents) {
    const auto within = [](float extent) { return Random::Shared().Range(-extent, extent); };
    return {within(extents.x), within(extents.y), within(extents.z)};
}

}  // namespace

void EffectTemplateGenerator::Describe(TypeBuilder<EffectTemplateGenerator>& type) {
    using Self = EffectTemplateGenerator;
    type.Base<EffectBehaviourBase>()
        .Field("createThis", &Self::createThis, Stored)
        .Field("thisManyTimes", &Self::thisManyTimes, Stored)
        .Field("overThisTime", &Self::overThisTime, Stored)
        .Field("delayTime", &Self::delayTime, Stored)
        .Field("xWidth", &Self::xWidth, Stored)
        .Field("yWidth", &Self::yWidth, Stored)
        .Field("zWidth", &Self::zWidth, Stored)
        .Field("xRotMax", &Self::xRotMax, Stored)
        .Field("yRotMax", &Self::yRotMax, Stored)
        .Field("zRotMax", &Self::zRotMax, Stored)
        .Field("allUseSameRotation", &Self::allUseSameRotation, Stored)
        .Method("getGameObj", &Self::getGameObj)
        .Method("UpdateAnimation", &Self::UpdateAnimation);
}

Ref<SceneObject> EffectTemplateGenerator::getGameObj(int slot, Vec3 position) {
    if (slot < 0 || slot >= SlotCount()) throw Error("the generator has no slot {}", slot);
    // A filled slot keeps its copy, whichever template was drawn this time.
    if (objList[slot]) {
        objList[slot]->GetTransform().SetPosition(position);
    } else if (rndNr < std::ssize(createThis) && createThis[rndNr]) {
        objList[slot] = createThis[rndNr]->Clone({}, [&](SceneObject& copy) {
            copy.GetTransform().SetPosition(position);
            copy.GetTransform().SetRotation({});
        });
    }
    if (objList[slot]) objList[slot]->SetActive(true);
    return objList[slot];
}

void EffectTemplateGenerator::UpdateAnimation(float elapsed) {
    if (elapsed < resetTime) return HideCopies();
    timeCounter = elapsed - resetTime;
    // A slot uses up one interval: with a delay of 1, an interval of 0.5 and 2.2 seconds elapsed,
    // 1.2 remain, then 0.7, then 0.2, so two slots are served.
    for (int slot = 0; slot < SlotCount() && timeCounter > trigger; ++slot, timeCounter -= trigger) {
        if (slot < effectCounter && objList[slot]) {
            objList[slot]->SetActive(true);
        } else if (const Ref<SceneObject> copy = HasCopiesToMake() ? MakeCopy() : nullptr) {
            const float startDelay = resetTime + trigger * static_cast<float>(slot);
            ForEachBelow<ParticleSystem>(*copy, Inactive::Skipped, [&](ParticleSystem& system) {
                system.main.startDelay = startDelay;
            });
        }
    }
}

void EffectTemplateGenerator::OnEnable() {
    timeCounter = 0;
    effectCounter = 0;
    allRotationDecided = false;
    resetTime = delayTime;
    if (!objList.empty()) return HideCopies();

    // Clamping first keeps the divisor at 1 or more; 4 copies over 2 seconds give an interval of
    // 0.5.
    thisManyTimes = Clamp(thisManyTimes, 1, MostCopies);
    trigger = overThisTime / static_cast<float>(thisManyTimes);
    objList.resize(thisManyTimes);
}

void EffectTemplateGenerator::OnUpdate() {
    if (!HasCopiesToMake()) return;
    resetTime -= Time::Delta();
    if (resetTime > 0) return;
    timeCounter += Time::Delta();
    if (timeCounter <= trigger) return;
    MakeCopy();
    // The rest carries over to the next interval, as a frame makes one copy at most.
    timeCounter -= trigger;
}

bool EffectTemplateGenerator::HasCopiesToMake() const {
    // The smaller bound keeps effectCounter within the slots even if thisManyTimes is raised
    // later.
    return !createThis.empty() && effectCounter < std::min(thisManyTimes, SlotCount());
}

Ref<SceneObject> EffectTemplateGenerator::MakeCopy() {
    rndNr = Random::Shared().Range(0, static_cast<int>(createThis.size()));
    // RandomWithin goes to both sides of 0, hence the half: an xWidth of 4 gives offsets from -2
    // to 2. The turn below takes its limits whole.
    const Vec3 position = GetTransform().Position() + RandomWithin(Vec3(xWidth, yWidth, zWidth) / 2.0f);
    // With a shared rotation just the first copy after an enable draws one.
    if (!allUseSameRotation || !allRotationDecided) turn = RandomWithin({xRotMax, yRotMax, zRotMax});
    allRotationDecided = true;

    // The counter moves on even if the drawn template is missing, so an empty entry uses up its
    // slot.
    const Ref<SceneObject> copy = getGameObj(effectCounter++, position);
    if (!copy) return {};
    copy->GetTransform().TurnLocally(turn);
    copy->SetLayer(Owner().Layer());
    copy->SetParent(Owner());
    return copy;
}

void EffectTemplateGenerator::HideCopies() {
    for (const Ref<SceneObject>& copy : objList) {
        if (!copy) break;
        copy->SetActive(false);
    }
}

}  // namespace lumora
