#pragma once

#include "engine/scene/Component.h"

namespace lumora {

/// Switches the effects that hang on a model: its direct children whose names begin with "eff_", in any case.
class ObjectEffectManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ObjectEffectManager>& type);

    std::vector<engine::Ref<engine::SceneObject>> effectGosArr;

    void SearchEffectObjs();
    void SetEffectActive(bool active);
};

}  // namespace lumora
