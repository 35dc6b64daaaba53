#pragma once

#include "engine/scene/Component.h"

namespace lumora {

/// Holds the particle systems and animators below its object back for a while after each enable.
class ParticleDelay : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ParticleDelay>& type);

    float delayTime = 0;

    /// Plays or pauses the systems, and enables or disables the animators.
    void setEnable(bool on);
    /// Activates the object and everything below it.
    void DelayFunc();

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;

    float _restTime = 0;
};

}  // namespace lumora
