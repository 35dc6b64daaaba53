#pragma once

#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/pipeline/Frustum.h"
#include "engine/pipeline/MeshRenderer.h"

namespace lumora {

/// What a bender stirs. The map is drawn in this order.
enum class LayerType { Water, GrassFire, GrassWind };
enum class BenderType { Mesh, Trail, ParticleSystem, Line };

class GrassBenderBase : public engine::Component {
public:
    static constexpr int GRADIENT_ACCURACY = 8;

    /// Makes `gradient` carry the curve's values, in colour and alpha, at times 0, 1/8 and so on up to 7/8.
    static void SampleCurve(const engine::Curve& curve, engine::ColorGradient& gradient);
};

/// Has a mesh, a trail, a particle system or a line drawn into the bend map, with that renderer's own
/// material. Trails and lines are hidden from the cameras.
class GrassBender : public GrassBenderBase {
public:
    static void Describe(engine::TypeBuilder<GrassBender>& type);

    BenderType benderType = BenderType::Mesh;
    LayerType sortingLayer = LayerType::Water;  ///< Change it with `SwitchLayer`.
    bool alphaBlending = true;                  ///< Draws with the shader's second pass, else with its first.
    engine::Curve strengthOverLifetime = engine::Curve::Linear(0, 1, 1, 0);

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::LineRenderer> lineRenderer;

    engine::Ref<engine::TrailRenderer> trailRenderer;
    float trailAccuracy = 2;  ///< The distance between the trail's points.
    float trailLifetime = 2;
    float trailRadius = 3;
    engine::Curve widthOverLifetime = engine::Curve::Constant(1);

    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<engine::ParticleRenderer> particleRenderer;
    bool hasParticleTrails = false;
    float checkInterval = 0.2f;  ///< Real seconds between the checks that stop a resting bender's particles.

    // Scenes carry these for their own shaders and scripts; nothing here reads them.
    int layer = 0;
    float heightOffset = 0;
    float strength = 1;
    float pushStrength = 1;
    float scaleMultiplier = 1;

    void SwitchLayer(LayerType newLayer);
    /// Also takes the renderer of that kind from its own object.
    void SwitchBenderType(BenderType type);

    /// Draws it, as `camera` sees it, unless it lies outside `area`.
    void Draw(engine::CommandBuffer& commands, const engine::Camera& camera, const engine::Frustum& area);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Renderer> RendererInUse() const;
    void PrepareTrail();
    void PrepareParticles();

    engine::Ref<engine::Mesh> bakedMesh;
    engine::Ref<engine::Mesh> particleTrailMesh;
    engine::Vec3 lastPos;
    double lastCheckTime = 0;
};

}  // namespace lumora
