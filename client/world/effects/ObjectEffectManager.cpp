/*
 * Collects the effect objects directly below a model and switches them together. `SetEffectActive`
 * reaches only what `effectGosArr` holds, so children added later need another `SearchEffectObjs`.
 */
#include "client/world/effects/ObjectEffectManager.h"

#include "client/world/effects/EffectHierarchy.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr std::string_view EffectPrefix = "eff_";

}  // namespace

void ObjectEffectManager::Describe(TypeBuilder<ObjectEffectManager>& type) {
    type.Field("effectGosArr", &ObjectEffectManager::effectGosArr, Stored | Scripted)
        .Method("SearchEffectObjs", &ObjectEffectManager::SearchEffectObjs)
        .Method("SetEffectActive", &ObjectEffectManager::SetEffectActive);
}

void ObjectEffectManager::SearchEffectObjs() {
    // Emptied first, so that a repeated search lists no child twice.
    effectGosArr.clear();
    for (const SceneObject* child : Owner().Children()) {
        // A name shorter than the prefix gives just what it has, and so doesn't match.
        const std::string_view start = std::string_view(child->Name()).substr(0, EffectPrefix.size());
        if (EqualsIgnoreCase(start, EffectPrefix)) effectGosArr.emplace_back(child);
    }
}

void ObjectEffectManager::SetEffectActive(bool active) {
    SetEachActive(effectGosArr, active);
}

}  // namespace lumora
