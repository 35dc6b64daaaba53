/*
 * Ties the emission of a group of particle systems to the visibility of one renderer. The group is
 * gathered once on creation, so systems added later are not switched.
 */
#include "client/world/effects/ParticleUtil.h"

#include "engine/pipeline/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void ParticleUtil::Describe(TypeBuilder<ParticleUtil>& type) {
    type.Method("SetEnableParticle", &ParticleUtil::SetEnableParticle);
}

void ParticleUtil::SetEnableParticle(bool on) {
    for (const auto& system : m_ps) {
        if (system) system->emission.enabled = on;
    }
}

void ParticleUtil::OnCreate() {
    m_ps = Owner().GetComponentsInChildren<ParticleSystem>();
    if (Renderer* renderer = Owner().FindComponent<Renderer>()) {
        // The callback uses this component, so the subscription must not outlive it; `OnDestroy`
        // resets it.
        watching =
            renderer->visibilityChanged.Subscribe([this](bool visible) { SetEnableParticle(visible); });
    }
}

}  // namespace lumora
