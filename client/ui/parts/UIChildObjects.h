#pragma once

#include <string>

#include "client/core/util/SerializableDictionary.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

/// Names the parts of a screen, so that its script does not depend on where in the hierarchy they are.
class UIChildObjects : public engine::Component {
public:
    using ChildObjectDict = SerializableDictionary<std::string, engine::Ref<engine::SceneObject>>;

    static void Describe(engine::TypeBuilder<UIChildObjects>& type);

    ChildObjectDict _cachedDict;

    /// None for an unknown key.
    engine::Ref<engine::SceneObject> GetByLuaKey(const std::string& key) const;
};

}  // namespace lumora
