#include "client/world/effects/EffectHierarchy.h"

namespace lumora {

using namespace engine;

// Both loops go by index, because the callbacks of an activation may change what they walk.

void SetActiveThroughout(SceneObject& root, bool active) {
    root.SetActive(active);
    for (int child = 0; child < root.ChildCount(); ++child) SetActiveThroughout(root.Child(child), active);
}

void SetEachActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (size_t index = 0; index < objects.size(); ++index) {
        if (objects[index]) objects[index]->SetActive(active);
    }
}

}  // namespace lumora
