/*
 * Fills the three variant fields from the object's children, in order, on enable.
 */
#include "client/world/effects/EffectLevel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void EffectLevel::Describe(TypeBuilder<EffectLevel>& type) {
    type.Field("effect1", &EffectLevel::effect1, Stored | Scripted)
        .Field("effect2", &EffectLevel::effect2, Stored | Scripted)
        .Field("effect3", &EffectLevel::effect3, Stored | Scripted);
}

void EffectLevel::OnEnable() {
    int child = 0;
    for (Ref<SceneObject>* variant : {&effect1, &effect2, &effect3}) {
        // A variant without a matching child keeps its earlier value: with two children, effect3
        // stays untouched.
        if (child < Owner().ChildCount()) *variant = Owner().Child(child++);
    }
}

}  // namespace lumora
