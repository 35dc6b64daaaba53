/*
 * Finds the objects of an effect that draw with a distortion shader and switches them together.
 * hasDistort has to run first, since SetDistortVisible works on the list it builds and does
 * nothing without one.
 */
#include "client/world/effects/EffectInfo.h"

#include "client/world/effects/EffectHierarchy.h"
#include "engine/base/Error.h"
#include "engine/pipeline/Renderer.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

bool Distorts(const Renderer& renderer) {
    const Ref<Material> material = renderer.SharedMaterial();
    if (!material || !material->shader) return false;
    const std::string& shader = material->shader->Name();
    return shader == "Custom/Particle-Add-Distort2" || shader == "Custom/Particle-Add-Distort";
}

}  // namespace

void EffectInfo::Describe(TypeBuilder<EffectInfo>& type) {
    const auto refuseToRead = [](const EffectInfo&) -> bool {
        throw Error("distortVisible can only be set");
    };
    type.Field("LifeTime", &EffectInfo::LifeTime, Stored | Scripted)
        .Field("KeepRotateZero", &EffectInfo::KeepRotateZero, Stored | Scripted)
        .Property("hasDistort", &EffectInfo::hasDistort)
        .Property("distortVisible", refuseToRead, &EffectInfo::SetDistortVisible);
}

bool EffectInfo::hasDistort() {
    if (!IsAlive()) return false;
    // The flag is set before the walk, so the search runs once even if it finds nothing; objects
    // hidden at that moment stay unlisted.
    if (!std::exchange(hasCheck, true)) {
        ForEachBelow<Renderer>(Owner(), Inactive::Skipped, [&](const Renderer& renderer) {
            // An empty list already counts as a result, hence its creation before the shader test.
            if (!DistortList) DistortList.emplace();
            if (Distorts(renderer)) DistortList->emplace_back(renderer.Owner());
        });
    }
    return DistortList.has_value();
}

void EffectInfo::SetDistortVisible(bool visible) {
    if (DistortList) SetEachActive(*DistortList, visible);
}

}  // namespace lumora
