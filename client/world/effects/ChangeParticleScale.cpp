/*
 * Scales the particle systems and trails below an object by multiplying their stored values in
 * place. ChangeScale works out the factor and remembers it, and ResetScale multiplies by its
 * reciprocal. Factors pile up over repeated calls, so a new scale that is to replace an earlier
 * one needs a ResetScale in between.
 */
#include "client/world/effects/ChangeParticleScale.h"

#include "client/world/effects/EffectHierarchy.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float DefaultUiScale = 1 / 72.0f;

// Without an object "UI_Root" the default applies, and a `particleScale` of 2 then gives a factor
// of 2 / 72, about 0.028.
float UiScale() {
    const Ref<SceneObject> root = SceneObject::Find("UI_Root");
    return root ? root->GetTransform().LocalScale().x : DefaultUiScale;
}

void ScaleShape(ParticleShape& shape, float factor) {
    using enum ParticleShapeType;
    shape.radius *= factor;
    if (shape.type == Box) shape.boxSize *= factor;
    if (shape.type == Mesh || shape.type == MeshRenderer) shape.meshScale *= factor;
    if (shape.type == Circle) shape.arc *= factor;
}

template <class Module>
void ScaleAxes(Module& module, float factor) {
    // A module that is switched off keeps its numbers.
    if (!module.enabled) return;
    for (ParticleValue* axis : {&module.x, &module.y, &module.z}) axis->Scale(factor);
}

template <class Module>
void ScaleSpeedRange(Module& module, float factor) {
    if (module.enabled) module.range *= factor;
}

}  // namespace

void ScaleParticleSettings(ParticleSettings& settings, float factor) {
    settings.main.startSize.Scale(factor);
    settings.main.startSpeed.Scale(factor);
    settings.main.gravityModifier.Scale(factor);
    if (settings.main.scalingMode == ParticleScaling::Local) ScaleShape(settings.shape, factor);

    ScaleAxes(settings.velocityOverLifetime, factor);
    ScaleAxes(settings.forceOverLifetime, factor);
    ScaleAxes(settings.limitVelocityOverLifetime, factor);
    if (settings.limitVelocityOverLifetime.enabled) settings.limitVelocityOverLifetime.limit.Scale(factor);

    // The ranges must grow with the speeds. At a factor of 2, a particle of speed 3 in the range 0
    // to 6 becomes one of speed 6 in 0 to 12, and so keeps its colour.
    ScaleSpeedRange(settings.colorBySpeed, factor);
    ScaleSpeedRange(settings.sizeBySpeed, factor);
    ScaleSpeedRange(settings.rotationBySpeed, factor);
}

void ChangeParticleScale::Describe(TypeBuilder<ChangeParticleScale>& type) {
    type.Method("ChangeScale", &ChangeParticleScale::ChangeScale)
        .Method("ResetScale", &ChangeParticleScale::ResetScale);
}

void ChangeParticleScale::ChangeScale(float particleScale, bool isUI, bool isChangeModel) {
    // Written this way round, the test also turns away NaN, which `particleScale <= 0` would let
    // through.
    if (!(particleScale > 0)) return;
    // The object's own scale is set, not multiplied, and takes no part in the UI factor.
    // ResetScale does not put it back.
    if (isChangeModel) GetTransform().SetLocalScale(Vec3(particleScale));
    const float factor = isUI ? particleScale * UiScale() : particleScale;
    // A UI root that is scaled to nothing would wipe the values out for good.
    if (!std::isnormal(factor)) return;
    // The factor is stored only after the check above, so ResetScale never divides by a zero that
    // came from here.
    m_particleScale = factor;
    ScaleParticleSystems(factor);
    ScaleTrailRenderers(factor);
}

void ChangeParticleScale::ResetScale() {
    // After a factor of 4 this multiplies by 0.25: a start size of 0.5 went to 2 and returns to
    // 0.5.
    ScaleParticleSystems(1 / m_particleScale);
    ScaleTrailRenderers(1 / m_particleScale);
}

void ChangeParticleScale::ScaleParticleSystems(float factor) {
    // Inactive objects are included, so an effect that is switched on later already has the right
    // size.
    ForEachBelow<ParticleSystem>(Owner(), Inactive::Included,
                                 [factor](ParticleSystem& system) { ScaleParticleSettings(system, factor); });
}

void ChangeParticleScale::ScaleTrailRenderers(float factor) {
    ForEachBelow<TrailRenderer>(Owner(), Inactive::Included, [factor](TrailRenderer& trail) {
        trail.startWidth *= factor;
        trail.endWidth *= factor;
    });
}

}  // namespace lumora
