/*
 * Clears the trails of an effect, for one root or for a list of them. A root gathers its trails in
 * OnCreate and wipes them through Reset; BindEffectRoot adds just a tier, and BindEffectCollector
 * gathers such roots on request and passes its own Reset on to them.
 */
#include "client/world/effects/EffectRoot.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void EffectRoot::Describe(TypeBuilder<EffectRoot>& type) {
    type.Field("trailRendererList", &EffectRoot::trailRendererList, Scripted)
        .Field("isOldEffect", &EffectRoot::isOldEffect, Stored | Scripted)
        .Method("Reset", &EffectRoot::Reset);
}

void EffectRoot::Reset() {
    if (!Owner().IsActive()) return;
    for (const auto& trail : trailRendererList) {
        if (trail) trail->Clear();
    }
}

void EffectRoot::OnCreate() {
    trailRendererList = Owner().GetComponentsInChildren<TrailRenderer>();
}

void BindEffectRoot::Describe(TypeBuilder<BindEffectRoot>& type) {
    type.Base<EffectRoot>().Field("EffectLevel", &BindEffectRoot::EffectLevel, Stored | Scripted);
}

void BindEffectCollector::Describe(TypeBuilder<BindEffectCollector>& type) {
    type.Field("effects", &BindEffectCollector::effects, Stored | Scripted)
        .Method("OneKeyAdd", &BindEffectCollector::OneKeyAdd)
        .Method("FindRoot", &BindEffectCollector::FindRoot)
        .Method("Clear", &BindEffectCollector::Clear)
        .Method("Reset", &BindEffectCollector::Reset);
}

void BindEffectCollector::OneKeyAdd() {
    // FindRoot appends, so without the clearing a second call would list the same roots twice.
    Clear();
    FindRoot(GetTransform());
}

void BindEffectCollector::FindRoot(const Transform& parent) {
    for (const SceneObject* child : parent.Owner().Children()) {
        if (const auto root = child->GetComponent<BindEffectRoot>()) effects.push_back(root);
        // The search goes on below a root as well, so nested ones are listed too.
        FindRoot(child->GetTransform());
    }
}

void BindEffectCollector::Reset() {
    if (!Owner().IsActive()) return;
    for (const auto& root : effects) {
        // The root checks its own object again, so hidden ones are skipped.
        if (root) root->Reset();
    }
}

}  // namespace lumora
