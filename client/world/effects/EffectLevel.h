#pragma once

#include "engine/scene/Component.h"

namespace lumora {

/// Names an effect's variants for the three quality tiers: its first three children, as of each enable.
class EffectLevel : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EffectLevel>& type);

    engine::Ref<engine::SceneObject> effect1;
    engine::Ref<engine::SceneObject> effect2;
    engine::Ref<engine::SceneObject> effect3;

protected:
    void OnEnable() override;
};

}  // namespace lumora
