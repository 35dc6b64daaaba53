/*
 * Hands lighting to the shaders through global properties. One function publishes the main light,
 * ambient colors and fog; the other fits a view around what a camera sees, culls casters against
 * it, draws them into a borrowed depth map and publishes that map with its matrix. Both ask for
 * the main light anew. The camera's visible set must be filled before the shadow map is drawn,
 * because its receivers decide whether a map is needed.
 */
#include "engine/pipeline/Lighting.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ShaderGlobals.h"
#include "engine/pipeline/Atmosphere.h"
#include "engine/pipeline/BuiltInShaders.h"
#include "engine/pipeline/Pipeline.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr int MinShadowResolution = 16;
constexpr int MaxShadowResolution = 4096;
// Keeps the fog division finite when the fog ends at or before its start.
constexpr float MinFogDepth = 1e-3f;
/// How far towards the light, beyond what the camera sees, things still cast shadows into it.
constexpr float CasterReach = 100;
constexpr DepthOffset CasterOffset{2, 2};

/// A square view around the smallest ball that holds the camera's view up to `distance`. The ball keeps its
/// size as the camera turns and moves in whole texels, so that the edges of shadows do not crawl.
ShadowMatrices FitShadowView(const Camera& camera, const Light& light, float distance, int resolution) {
    const float farSpread = glm::distance(camera.ViewportToWorldPoint({1, 1, distance}),
                                          camera.ViewportToWorldPoint({0.5f, 0.5f, distance}));
    // In perspective the ball's center lies on the view axis, equally far from the eye and the far
    // corners, but no farther than `distance`. With distance 40 and spread 20 it is (1600 + 400) /
    // 80 = 25, and the radius is hypot(20, 15) = 25. A wide view with distance 30 and spread 40
    // would give 41.7, so 30 is taken and the radius is 40.
    const float middle =
        camera.orthographic
            ? distance / 2
            : std::min(distance, (distance * distance + farSpread * farSpread) / (2 * distance));
    // Rounding up absorbs small float differences between frames, which would otherwise change the
    // texel size and make the edges shimmer.
    const float radius = std::ceil(std::hypot(farSpread, distance - middle));

    // The view sits at the world's origin and only turns with the light, so the texel grid stays
    // put while the camera moves. The negative z scale makes the view look along the light's
    // forward axis.
    const Mat4 view = glm::affineInverse(Compose(Vec3(0), light.GetTransform().Rotation(), {1, 1, -1}));
    const float texel = 2 * radius / static_cast<float>(resolution);
    const Vec3 inView = MultiplyPoint(view, camera.ViewportToWorldPoint({0.5f, 0.5f, middle}));
    // Radius 32 at 1024 texels gives texels of 0.0625, and the center snaps to multiples of that.
    const Vec3 center = glm::floor(inView / texel) * texel;
    return {view, glm::orthoRH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                  -center.z - radius - CasterReach, -center.z + radius)};
}

// Items and drawings run in parallel, so one index serves both. Painters do not count as
// receivers.
bool HasReceivers(const VisibleSet& visible) {
    for (size_t i = 0; i < visible.Items().size(); ++i) {
        if (visible.Items()[i].placement.receivesShadows && !visible.Drawings()[i].painter) return true;
    }
    return false;
}

/// A shader without a pass for shadows casts that of its plain mesh, provided that it is opaque.
void DrawCaster(CommandBuffer& commands, const Drawing& drawing, const VisibleSet::Item& item) {
    static const ShaderName tag("ShadowCaster");
    static Ref<Material> plainCaster;
    if (drawing.painter) return;

    DrawCall call = drawing.call;
    call.pass = call.material->shader->FindPass(tag);
    if (call.pass < 0) {
        // The plain caster would draw a transparent thing as solid, so those are left out, as are
        // indirect drawings.
        if (item.queue > RenderQueue::LastOpaque || drawing.indirectArguments) return;
        call.material = BuiltInMaterial(plainCaster, "Engine/ShadowCaster");
        // This one material is shared by all fallback casters, including those drawn with
        // instances.
        call.material->instancing = true;
        call.pass = 0;
    }
    RenderState state;
    state.depthOffset = CasterOffset;
    if (item.placement.shadowCasting == ShadowCasting::TwoSided) state.cull = CullMode::Off;
    // The state is local, so the call must be issued before this function returns.
    call.state = &state;
    IssueDrawing(commands, drawing, call);
}

void PublishShadowMap(Ref<RenderTexture> map, const ShadowMatrices& matrices, const Light& light,
                      float distance) {
    // Maps clip coordinates from -1..1 to 0..1, depth included: -1 * 0.5 + 0.5 = 0.
    const Mat4 clipToTexture = Compose(Vec3(0.5f), Quat(), Vec3(0.5f));
    // For an orthographic view the first matrix element is 1 / radius, so radius 32 and width 1024
    // give 2 / (1024 / 32) = 0.0625.
    const float texelInWorld = 2 / (matrices.projection[0][0] * static_cast<float>(map->Width()));
    PropertyBlock& globals = ShaderGlobals::Properties();
    globals.SetTexture("_ShadowMap", map);
    globals.SetMatrix("_WorldToShadow", clipToTexture * matrices.projection * matrices.view);
    globals.SetVector("_ShadowParams", {Clamp01(light.shadowStrength), distance, texelInWorld, 0});
}

}  // namespace

void PublishLighting() {
    PropertyBlock& globals = ShaderGlobals::Properties();
    const Ref<Light> light = Light::Main();
    // The published direction points towards the light, hence the minus. Without a light it still
    // is a valid direction, and the black color removes the light's effect.
    globals.SetVector("_LightDirection", Vec4(light ? -light->GetTransform().Forward() : Axis::Up, 0));
    globals.SetColor("_LightColor", light ? light->color * light->intensity : Color::Black());

    const Atmosphere& atmosphere = Atmosphere::Current();
    globals.SetColor("_AmbientSky", atmosphere.ambientSky);
    globals.SetColor("_AmbientGround", atmosphere.ambientGround);
    globals.SetColor("_FogColor", atmosphere.fogColor);
    const float fogDepth = std::max(atmosphere.fogEnd - atmosphere.fogStart, MinFogDepth);
    // The second value is a factor per unit of depth: a fog from 10 to 60 gives 0.02, and 0 turns
    // fog off.
    globals.SetVector("_FogRange", {atmosphere.fogStart, atmosphere.fog ? 1 / fogDepth : 0, 0, 0});
}

BorrowedTexture DrawShadowMap(const CameraFrame& frame, const PipelineSettings& settings,
                              VisibleSet& casters) {
    const Camera& camera = frame.camera;
    const Ref<Light> light = Light::Main();
    // The early returns publish nothing, so the caller has to go by the empty result.
    if (!settings.mainLightShadows || !camera.rendersShadows || !light || !light->castsShadows) return {};
    const float wanted = camera.shadowDistance > 0 ? camera.shadowDistance : settings.shadowDistance;
    const float distance = std::min(wanted, camera.farPlane);
    // Written as a negation so that NaN also ends here.
    if (!(distance > 0) || !HasReceivers(frame.visible)) return {};

    const int resolution = Clamp(settings.shadowResolution, MinShadowResolution, MaxShadowResolution);
    // Matrices set from outside replace the fitted view, but the distance and resolution above
    // still apply.
    const ShadowMatrices matrices = Pipeline::shadowMatrices
                                        ? *Pipeline::shadowMatrices
                                        : FitShadowView(camera, *light, distance, resolution);
    casters.CullShadowCasters(camera, Frustum::Of(matrices.projection * matrices.view));
    if (casters.IsEmpty()) return {};
    Graphics::CurrentFrame().shadowCasters += static_cast<int>(casters.Items().size());

    BorrowedTexture map({.width = resolution, .height = resolution, .format = TextureFormat::ShadowMap});
    CommandBuffer commands("Shadows");
    commands.SetTarget(map.Get());
    commands.Clear(std::nullopt);
    commands.SetViewProjection(matrices.view, matrices.projection);
    for (size_t i = 0; i < casters.Items().size(); ++i) {
        Guarded([&] { DrawCaster(commands, casters.Drawings()[i], casters.Items()[i]); });
    }
    PublishShadowMap(map.Get(), matrices, *light, distance);
    return map;
}

}  // namespace engine
