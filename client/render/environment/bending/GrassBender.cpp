/*
 * Draws a bender into the bend map from whichever renderer its `benderType` selects. Enabling puts
 * it in the lists of `GrassBendRenderer`, from which `DrawGrassBenders` calls `Draw`. A mesh is
 * drawn as it is, while trails, lines and particles are first baked into a mesh that faces the
 * bend camera. Trails and particles also get their settings written to the engine's component
 * before each bake, so changes to the bender's fields show in the next draw.
 */
#include "client/render/environment/bending/GrassBender.h"

#include "client/render/environment/Motion.h"
#include "client/render/environment/bending/GrassBendRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

namespace {

// The mesh is made at the first bake and filled again by later ones, so a bender that is never
// baked owns none. `OnDestroy` frees it.
Mesh& MadeOnDemand(Ref<Mesh>& mesh) {
    if (!mesh) mesh = Create<Mesh>();
    return *mesh;
}

}  // namespace

void GrassBenderBase::SampleCurve(const Curve& curve, ColorGradient& gradient) {
    // The same gradient is passed in at each draw, so without clearing it would grow by eight keys
    // every time.
    gradient.colorKeys.clear();
    gradient.alphaKeys.clear();
    for (int key = 0; key < GRADIENT_ACCURACY; ++key) {
        // The cast keeps this from being a whole-number division, which would give 0 for every
        // key. Key 4 lands at 0.5, and a curve worth 0.3 there gives a grey of 0.3 with alpha 0.3.
        const float time = static_cast<float>(key) / GRADIENT_ACCURACY;
        const float value = curve.Evaluate(time);
        gradient.colorKeys.push_back({time, {value, value, value, 1}});
        gradient.alphaKeys.push_back({time, value});
    }
}

void GrassBender::Describe(TypeBuilder<GrassBender>& type) {
    type.Field("benderType", &GrassBender::benderType, Stored | Scripted)
        .Field("sortingLayer", &GrassBender::sortingLayer, Stored | Scripted)
        .Field("alphaBlending", &GrassBender::alphaBlending, Stored | Scripted)
        .Field("strengthOverLifetime", &GrassBender::strengthOverLifetime, Stored | Scripted)
        .Field("meshRenderer", &GrassBender::meshRenderer, Stored | Scripted)
        .Field("lineRenderer", &GrassBender::lineRenderer, Stored | Scripted)
        .Field("trailRenderer", &GrassBender::trailRenderer, Stored | Scripted)
        .Field("trailAccuracy", &GrassBender::trailAccuracy, Stored | Scripted)
        .Field("trailLifetime", &GrassBender::trailLifetime, Stored | Scripted)
        .Field("trailRadius", &GrassBender::trailRadius, Stored | Scripted)
        .Field("widthOverLifetime", &GrassBender::widthOverLifetime, Stored | Scripted)
        .Field("particleSystem", &GrassBender::particleSystem, Stored | Scripted)
        .Field("particleRenderer", &GrassBender::particleRenderer, Stored | Scripted)
        .Field("hasParticleTrails", &GrassBender::hasParticleTrails, Stored | Scripted)
        .Field("checkInterval", &GrassBender::checkInterval, Stored | Scripted)
        .Field("layer", &GrassBender::layer, Stored | Scripted)
        .Field("heightOffset", &GrassBender::heightOffset, Stored | Scripted)
        .Field("strength", &GrassBender::strength, Stored | Scripted)
        .Field("pushStrength", &GrassBender::pushStrength, Stored | Scripted)
        .Field("scaleMultiplier", &GrassBender::scaleMultiplier, Stored | Scripted)
        .Constant("GRADIENT_ACCURACY", GRADIENT_ACCURACY)
        .Method("SwitchLayer", &GrassBender::SwitchLayer)
        .Method("SwitchBenderType", &GrassBender::SwitchBenderType);
}

void GrassBender::OnEnable() {
    GrassBendRenderer::RegisterBender(*this);
    // Disabling the renderer hides it from ordinary cameras, but `Draw` can still bake its shape.
    if (lineRenderer) lineRenderer->SetEnabled(false);
    if (trailRenderer) {
        trailRenderer->SetEnabled(false);
        // `RendererInUse` ignores a trail that does not emit, so a bender enabled again would stay
        // undrawn without this.
        trailRenderer->emitting = true;
    }
}

void GrassBender::OnDisable() {
    GrassBendRenderer::UnRegisterBender(*this);
    if (trailRenderer) trailRenderer->emitting = false;
}

void GrassBender::OnDestroy() {
    GrassBendRenderer::UnRegisterBender(*this);  // `SwitchLayer` also registers a disabled bender.
    DestroyIfAlive(bakedMesh);
    DestroyIfAlive(particleTrailMesh);
}

// Writing `sortingLayer` directly would leave the bender listed under its old layer, because the
// lists are only changed by registering.
void GrassBender::SwitchLayer(LayerType newLayer) {
    GrassBendRenderer::UnRegisterBender(*this);
    sortingLayer = newLayer;
    GrassBendRenderer::RegisterBender(*this);
}

// References to the other kinds are kept. If the object lacks the component asked for, the
// reference becomes null and `Draw` does nothing.
void GrassBender::SwitchBenderType(BenderType type) {
    benderType = type;
    switch (type) {
        case BenderType::Mesh: meshRenderer = Owner().GetComponent<MeshRenderer>(); break;
        case BenderType::Trail: trailRenderer = Owner().GetComponent<TrailRenderer>(); break;
        case BenderType::Line: lineRenderer = Owner().GetComponent<LineRenderer>(); break;
        case BenderType::ParticleSystem:
            particleSystem = Owner().GetComponent<ParticleSystem>();
            particleRenderer = Owner().GetComponent<ParticleRenderer>();
            break;
    }
}

Ref<Renderer> GrassBender::RendererInUse() const {
    switch (benderType) {
        case BenderType::Mesh: return meshRenderer;
        case BenderType::Line: return lineRenderer;
        case BenderType::Trail: return trailRenderer && trailRenderer->emitting ? trailRenderer : nullptr;
        case BenderType::ParticleSystem: return particleSystem ? particleRenderer : nullptr;
    }
    // Reached only when `benderType` holds a number outside the enum.
    return {};
}

void GrassBender::PrepareTrail() {
    TrailRenderer& trail = *trailRenderer;
    // On an inactive object this stops the trail, and later draws then skip it in `RendererInUse`
    // until it emits again, as `OnEnable` makes it do.
    trail.emitting = trail.Owner().IsActive();
    trail.widthMultiplier = trailRadius;
    trail.time = trailLifetime;
    trail.minVertexDistance = trailAccuracy;
    trail.widthCurve = widthOverLifetime;
    SampleCurve(strengthOverLifetime, trail.colorGradient);
}

// Runs only from `Draw`, so a bender outside the mapped area is not checked for movement and its
// emission stays as it was.
void GrassBender::PrepareParticles() {
    if (Time::RealNow() - lastCheckTime >= checkInterval) {
        lastCheckTime = Time::RealNow();
        const Vec3 position = GetTransform().Position();
        particleSystem->emission.enabled = HasMoved(lastPos, position);
        // The position is kept only after a move, so slow drift adds up. The threshold is about
        // 0.00001 units: with steps of 0.000004 between checks, the first two count as rest and
        // the third, at 0.000012, as a move.
        if (particleSystem->emission.enabled) lastPos = position;
    }
    // Strength over lifetime reaches the shader through the particles' colour and alpha, so the
    // colour module has to be on.
    particleSystem->colorOverLifetime.enabled = true;
    SampleCurve(strengthOverLifetime, particleSystem->colorOverLifetime.color);
}

void GrassBender::Draw(CommandBuffer& commands, const Camera& camera, const Frustum& area) {
    const Ref<Renderer> renderer = RendererInUse();
    // The bounds are tested before anything is prepared or baked, which spares benders outside the
    // map that cost.
    if (!renderer || !area.Intersects(renderer->WorldBounds())) return;
    const auto draw = [&](Ref<Mesh> mesh, const Mat4& toWorld) {
        commands.Draw({.mesh = mesh,
                       .material = renderer->SharedMaterial(),
                       .pass = alphaBlending ? 1 : 0,
                       .properties = &renderer->properties},
                      toWorld);
    };
    if (benderType == BenderType::Mesh)
        return draw(meshRenderer->sharedMesh, meshRenderer->GetTransform().LocalToWorld());

    if (benderType == BenderType::Trail) PrepareTrail();
    if (benderType == BenderType::ParticleSystem) PrepareParticles();
    // The mesh kind has returned above, so only line, trail and particle renderers meet this cast.
    const FacingRenderer& facing = *renderer.As<FacingRenderer>();
    facing.BakeMesh(MadeOnDemand(bakedMesh), camera);
    draw(bakedMesh, facing.MeshToWorld());

    if (benderType == BenderType::ParticleSystem && hasParticleTrails) {
        // The trails get a mesh of their own, because `bakedMesh` has already been handed to
        // `commands` and must not be overwritten.
        particleRenderer->BakeTrailsMesh(MadeOnDemand(particleTrailMesh), camera);
        draw(particleTrailMesh, facing.MeshToWorld());
    }
}

}  // namespace lumora
