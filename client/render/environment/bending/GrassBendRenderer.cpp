/*
 * Runs an orthographic camera that looks down on a square around a target and draws the benders
 * into a texture, the bend map. `Init` makes the map and then the camera; each update moves the
 * camera, works out which square it covers, and gives the map and that square to the water and
 * grass materials. `Release` undoes this and allows a new `Init`. The benders register themselves
 * in static lists by layer, which do not depend on an instance, so they may be enabled before or
 * after the renderer.
 */
#include "client/render/environment/bending/GrassBendRenderer.h"

#include <bit>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/pipeline/Pipeline.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int MinResolution = 256;
constexpr int MaxResolution = 2048;
constexpr float BendCameraDepth = -100;

// The layer that last went from no benders to some. It is not reset when that layer empties, so
// readers must check that the layer still exists.
std::optional<LayerType> lastOpenedLayer;

// Returns a copy, which is empty when no layer was ever opened or the last one opened has lost its
// benders.
GrassBendRenderer::Benders LastOpenedBenders() {
    const auto& layers = GrassBendRenderer::GrassBenders();
    return lastOpenedLayer && layers.contains(*lastOpenedLayer) ? layers.at(*lastOpenedLayer)
                                                                : GrassBendRenderer::Benders();
}

}  // namespace

void GrassBendRenderer::Describe(TypeBuilder<GrassBendRenderer>& type) {
    using Self = GrassBendRenderer;
    // Fields marked `Stored` are the settings. Those marked only `Scripted` hold state that `Init`
    // and the updates work out again.
    type.Constant("VECTOR_MAP_PARAM", VECTOR_MAP_PARAM)
        .Constant("VECTOR_UV_PARAM", VECTOR_UV_PARAM)
        .Constant("TexelsPerMeter", TexelsPerMeter)
        .StaticField("neutralVector", &neutralVector)
        .StaticProperty("m_instance", &GetInstance)
        .StaticProperty("GrassBenders", [] { return GrassBenders(); })
        .StaticProperty("BenderLayer", &LastOpenedBenders)
        .StaticProperty("benderCount", &BenderCount)
        .StaticMethod("GetInstance", &GetInstance)
        .StaticMethod("RegisterBender", &RegisterBender)
        .StaticMethod("UnRegisterBender", &UnRegisterBender)
        .StaticMethod("CalculateResolution", &CalculateResolution)
        .Field("rendererIndex", &Self::rendererIndex, Stored | Scripted)
        .Field("waterMaterials", &Self::waterMaterials, Stored | Scripted)
        .Field("grassMaterials", &Self::grassMaterials, Stored | Scripted)
        .Field("renderLayer", &Self::renderLayer, Stored | Scripted)
        .Field("renderExtends", &Self::renderExtends, Stored | Scripted)
        .Field("resolution", &Self::resolution, Stored | Scripted)
        .Field("followTarget", &Self::followTarget, Stored | Scripted)
        .Field("needFollow", &Self::needFollow, Stored | Scripted)
        .Field("debug", &Self::debug, Stored | Scripted)
        .Field("followSceneCamera", &Self::followSceneCamera, Stored | Scripted)
        .Field("vectorRT", &Self::vectorRT, Scripted)
        .Field("renderCam", &Self::renderCam, Scripted)
        .Field("m_resolution", &Self::m_resolution, Scripted)
        .Field("actualFollowTarget", &Self::actualFollowTarget, Scripted)
        .Field("targetPosition", &Self::targetPosition, Scripted)
        .Field("bounds", &Self::bounds, Scripted)
        .Field("uv", &Self::uv, Scripted)
        .Field("frustrumPlanes", &Self::frustrumPlanes, Scripted)
        .Field("m_isInit", &Self::m_isInit, Scripted)
        .Method("Init", &Self::Init);
}

std::map<LayerType, GrassBendRenderer::Benders>& GrassBendRenderer::GrassBenders() {
    return Immortal<std::map<LayerType, Benders>>();
}

int GrassBendRenderer::BenderCount() {
    std::size_t count = 0;
    for (const auto& [layer, benders] : GrassBenders()) count += benders.size();
    return static_cast<int>(count);
}

// Registering twice in the same layer leaves one entry. A bender that may sit in another layer
// must be unregistered first, as `SwitchLayer` does, because only the list of its present layer is
// searched here.
void GrassBendRenderer::RegisterBender(GrassBender& bender) {
    Benders& benders = GrassBenders()[bender.sortingLayer];
    // The index above has just made the list if it was missing, so an empty list means a newly
    // opened layer. This has to be tested before the bender is added.
    if (benders.empty()) lastOpenedLayer = bender.sortingLayer;
    if (std::ranges::find(benders, Ref<GrassBender>(bender)) == benders.end()) benders.emplace_back(bender);
}

void GrassBendRenderer::UnRegisterBender(GrassBender& bender) {
    // Every layer is searched, because `sortingLayer` may have been written since.
    for (auto& [layer, benders] : GrassBenders()) std::erase(benders, Ref<GrassBender>(bender));
    // `OnUpdate` takes the mere presence of a layer to mean that it has benders, so empty lists
    // must not stay in the map.
    std::erase_if(GrassBenders(), [](const auto& layer) { return layer.second.empty(); });
}

// A reach of 40 gives 40 * 16 = 640 texels, rounded up to 1024; a reach of 5 gives 80, raised to
// 256. Both limits are powers of two, so rounding up cannot pass 2048. `Init` does not call this
// and uses `resolution` as it is.
int GrassBendRenderer::CalculateResolution(float extends) {
    const int texels = Clamp(RoundToInt(extends * TexelsPerMeter), MinResolution, MaxResolution);
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(texels)));
}

void GrassBendRenderer::OnCreate() {
    // The new instance is stored before the old one is destroyed, so anything that runs during the
    // destruction already gets the new one from `GetInstance`.
    DestroyIfAlive(std::exchange(m_instance, this));
}

void GrassBendRenderer::Init() {
    if (m_isInit) return;
    // `Follow` divides by this copy, not by `resolution`, so a setting changed later cannot upset
    // the texel size before the map itself is made again.
    m_resolution = resolution;
    AcquireMap();
    m_isInit = true;
    // The transform found is kept in `followTarget`, so a later `Init` does not search again while
    // it is alive.
    if (needFollow && !followTarget) {
        if (const Ref<SceneObject> eye = SceneObject::FindWithTag("MainCamera"))
            followTarget = eye->GetTransform();
    }
    if (!renderCam) CreateCamera();
    renderCam->target = vectorRT;
}

void GrassBendRenderer::AcquireMap() {
    RenderTexture::ReleaseTemporary(vectorRT);
    vectorRT = RenderTexture::AcquireTemporary({.width = resolution, .height = resolution});
    vectorRT->SetName(fmt::format("BendMap{}", Id().slot));
    // The camera may not draw for a long time, and until then nothing must look bent.
    CommandBuffer commands;
    commands.SetTarget(vectorRT);
    commands.Clear(neutralVector);
}

void GrassBendRenderer::CreateCamera() {
    const Ref<SceneObject> object = SceneObject::New(fmt::format("GrassBendCamera {}", Id().slot));
    object->GetTransform().SetEulerAngles({90, 0, 0});
    if (followTarget) object->GetTransform().SetPosition(followTarget->Position() + Axis::Up * renderExtends);

    renderCam = object->AddComponent<Camera>();
    Camera& camera = *renderCam;
    camera.orthographic = true;
    camera.orthographicSize = renderExtends;
    // The camera hangs `renderExtends` above the centre, so this depth reaches equally far below
    // it. With a reach of 32 the view spans 64 units, from 32 above to 32 below.
    camera.farPlane = 2 * renderExtends;
    camera.depth = BendCameraDepth;
    camera.clear = CameraClear::Color;
    // Texels that no bender covers keep this colour, the same one `AcquireMap` clears to, and so
    // count as not bent.
    camera.backgroundColor = neutralVector;
    camera.cullingMask = renderLayer;
    camera.rendersShadows = false;
    camera.allowMultisampling = false;
    camera.needsOpaqueTexture = false;
    camera.needsDepthTexture = false;
    if (Pipeline::Settings()) {
        camera.rendererIndex = rendererIndex;
    } else {
        Log::Error("The bend camera cannot be given its renderer while no pipeline settings are in use");
    }
}

void GrassBendRenderer::OnUpdate() {
    if (!renderCam) return;
    actualFollowTarget = followTarget ? followTarget : Ref<Transform>(GetTransform());
    const auto& layers = GrassBenders();
    if (layers.empty()) return;

    // `DrawGrassBenders` culls the benders against this same frustum.
    frustrumPlanes = renderCam->GetFrustum();
    // With no water listed, or none of it in view, the camera is off and the map keeps what it
    // last held. Empty entries are skipped.
    renderCam->SetEnabled(std::ranges::any_of(waterMaterials, [this](const Ref<Renderer>& water) {
        return water && frustrumPlanes.Intersects(water->WorldBounds());
    }));
    Follow();
    Feed(layers.contains(LayerType::Water),
         layers.contains(LayerType::GrassFire) || layers.contains(LayerType::GrassWind));
}

void GrassBendRenderer::Follow() {
    // Moving by whole texels of the map in use keeps what is drawn from shimmering. A reach of nothing
    // has no texels to move by, and the camera stays where it is.
    const float edge = 2 * renderExtends;
    // A reach of 32 and 512 texels give an edge of 64 and a cell of 0.125. A target at x = 10.3
    // lies in cell 82, which starts at 10.25, so the centre is 10.3125 and the square starts at x
    // = -21.6875.
    const float cell = edge / static_cast<float>(m_resolution);
    // Written as a negation so that a cell that is not a number is refused too. A resolution of 0
    // gives an infinite cell, which the second test catches.
    if (!(cell > 0) || !std::isfinite(cell)) return;
    const Vec3 center = glm::floor(actualFollowTarget->Position() / cell) * cell + cell / 2;
    targetPosition = center + Axis::Up * renderExtends;
    renderCam->GetTransform().SetPosition(targetPosition);
    bounds = {center, Vec3(renderExtends)};
    uv = {center.x - renderExtends, center.z - renderExtends, edge, 1};
}

// Writes to shared materials, so everything drawn with them is affected. When switched off, a
// material loses only the keyword and keeps its last texture and square.
void GrassBendRenderer::Feed(bool water, bool grass) {
    const auto feed = [this](Ref<Material> material, ShaderName keyword, bool on) {
        if (!material) return;
        material->SetKeyword(keyword, on);
        if (!on) return;
        material->SetTexture(VECTOR_MAP_PARAM, vectorRT);
        material->SetVector(VECTOR_UV_PARAM, uv);
    };
    for (const Ref<Renderer>& surface : waterMaterials) {
        if (surface) feed(surface->SharedMaterial(), "DYNAMIC_WATER_ON", water);
    }
    for (const Ref<Material>& material : grassMaterials) feed(material, "DYNAMIC_BEND_ON", grass);
}

void GrassBendRenderer::Release() {
    // Disabling and destroying both lead here; clearing the flag makes the second call do nothing.
    if (!std::exchange(m_isInit, false)) return;
    // The keywords go off before the texture is given back, while the materials still name it.
    Feed(false, false);
    // The camera's whole object goes, since `CreateCamera` made it for this camera alone.
    if (const Ref<Camera> camera = std::exchange(renderCam, {})) camera->Owner().Destroy();
    RenderTexture::ReleaseTemporary(std::exchange(vectorRT, {}));
}

}  // namespace lumora
