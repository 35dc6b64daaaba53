#pragma once

#include "engine/base/Signal.h"
#include "engine/particles/ParticleSystem.h"

namespace lumora {

/// Lets the particle systems of its object and below emit only while a camera sees the object's renderer.
class ParticleUtil : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ParticleUtil>& type);

    void SetEnableParticle(bool on);

protected:
    void OnCreate() override;
    void OnDestroy() override { watching.Reset(); }

private:
    std::vector<engine::Ref<engine::ParticleSystem>> m_ps;  ///< The object's own included.
    engine::Subscription watching;
};

}  // namespace lumora
