#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace lumora {

/// The looping clock of an effect's preview.
class ParticlePreView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ParticlePreView>& type);

    float maxTime = 1;
    float time = 0;
    engine::Vec3 rotation;  ///< Only authoring tools read it.
    bool isPlay = false;

    /// One step, whether or not it is playing.
    void UpdateEffect(float deltaTime);

private:
    void OnUpdate() override;
};

/// Marks a particle effect that is shown in the UI.
class UIParticle : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIParticle>&) {}
};

}  // namespace lumora
