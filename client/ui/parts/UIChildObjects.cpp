/*
 * Finds a screen's parts by key in a stored dictionary, and turns a missing entry into a null
 * reference.
 */
#include "client/ui/parts/UIChildObjects.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void UIChildObjects::Describe(TypeBuilder<UIChildObjects>& type) {
    type.Field("_cachedDict", &UIChildObjects::_cachedDict, Stored);
}

Ref<SceneObject> UIChildObjects::GetByLuaKey(const std::string& key) const {
    return _cachedDict.TryGetValue(key).value_or(nullptr);
}

}  // namespace lumora
