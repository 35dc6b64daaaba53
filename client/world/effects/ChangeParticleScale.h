#pragma once

#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Multiplies every parameter that is a size, a speed or a distance. The shape counts only in the local
/// scaling mode, where a circle's arc is multiplied too.
void ScaleParticleSettings(engine::ParticleSettings& settings, float factor);

/// Resizes the particle systems and trails below its object, inactive ones too. Factors compound.
class ChangeParticleScale : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ChangeParticleScale>& type);

    /// With `isUI` the factor is multiplied by the scale of "UI_Root", or by 1/72 without that object. With
    /// `isChangeModel` the object itself gets `particleScale` as its scale. Nothing happens unless that is
    /// above 0.
    void ChangeScale(float particleScale, bool isUI, bool isChangeModel);
    /// Divides by the last factor, however often it is called. Nothing happens before the first.
    void ResetScale();

private:
    void ScaleParticleSystems(float factor);
    void ScaleTrailRenderers(float factor);

    float m_particleScale = 1;
};

}  // namespace lumora
