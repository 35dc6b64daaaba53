/*
 * Describes the two navigation marker components to the registry and clears a group of markers
 * once its target is gone.
 */
#include "client/world/markers/NavigationAreas.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace lumora {

void NEObject::Describe(TypeBuilder<NEObject>& type) {
    type.StaticProperty("NETerrain_Layer", &NETerrain_Layer)
        .Field("NETerrain", &NEObject::NETerrain, Stored | Scripted)
        .Field("type", &NEObject::type, Stored | Scripted)
        .Field("isHide", &NEObject::isHide, Stored | Scripted);
}

int NEObject::NETerrain_Layer() {
    return Layers::NumberOf("NETerrain");
}

void NEManager::Describe(TypeBuilder<NEManager>& type) {
    type.Field("target", &NEManager::target, Stored | Scripted);
}

void NEManager::OnUpdate() {
    if (target) return;
    // The objects are collected before the first is destroyed, so the walk never runs over a
    // changing tree. A walk of A, B and B's child C is undone as C, B, A.
    std::vector<Ref<SceneObject>> parentsFirst;
    Owner().Walk(Inactive::Included, [&](SceneObject& object) { parentsFirst.emplace_back(object); });
    for (auto object = parentsFirst.rbegin(); object != parentsFirst.rend(); ++object)
        DestroyIfAlive(*object);
}

}  // namespace lumora
