/*
 * Makes the pipeline's types known to the engine by name, together with its shaders and asset
 * kinds, and hooks the drawing of frames and the listing of held assets into it. The single entry
 * point runs the registrations of assets and graphics first, then the groups below for cameras,
 * scenery and volumes, and connects the two callbacks last, so neither is connected before the
 * types are in place. A static flag makes the work happen once, whoever calls first.
 */
#include "engine/pipeline/Types.h"

#include "engine/assets/Types.h"
#include "engine/graphics/Types.h"
#include "engine/pipeline/Atmosphere.h"
#include "engine/pipeline/BuiltInShaders.h"
#include "engine/pipeline/DebugLines.h"
#include "engine/pipeline/DetailGroup.h"
#include "engine/pipeline/MeshRenderer.h"
#include "engine/pipeline/Pipeline.h"
#include "engine/pipeline/PipelineKinds.h"
#include "engine/pipeline/PostEffects.h"
#include "engine/pipeline/Projector.h"
#include "engine/pipeline/StaticBatch.h"
#include "engine/pipeline/Volume.h"
#include "engine/pipeline/models/ModelCooking.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/HeldAssets.h"

namespace engine {
namespace {

void RegisterCameras() {
    // The text names stand apart from the enumerators: renaming an enumerator in C++ leaves the
    // registered name as it was, and a new enumerator has no name until it is listed here.
    RegisterEnum<CameraKind>("Engine.CameraKind", {{"Game", CameraKind::Game},
                                                   {"SceneView", CameraKind::SceneView},
                                                   {"Preview", CameraKind::Preview},
                                                   {"Reflection", CameraKind::Reflection}});
    RegisterEnum<CameraClear>("Engine.CameraClear", {{"Sky", CameraClear::Sky},
                                                     {"Color", CameraClear::Color},
                                                     {"Depth", CameraClear::Depth},
                                                     {"Nothing", CameraClear::Nothing}});
    RegisterType<Frustum>("Engine.Frustum");
    RegisterType<Camera>("Engine.Camera");
    RegisterType<RenderStep>("Engine.RenderStep");
    RegisterType<PipelineRenderer>("Engine.PipelineRenderer");
    RegisterType<PipelineSettings>("Engine.PipelineSettings");
    RegisterType<Pipeline>("Engine.Pipeline");
}

void RegisterScenery() {
    RegisterEnum<ShadowCasting>("Engine.ShadowCasting", {{"Off", ShadowCasting::Off},
                                                         {"On", ShadowCasting::On},
                                                         {"TwoSided", ShadowCasting::TwoSided},
                                                         {"ShadowsOnly", ShadowCasting::ShadowsOnly}});
    RegisterType<Renderer>("Engine.Renderer");
    RegisterType<MeshRenderer>("Engine.MeshRenderer");
    RegisterType<DebugLineRenderer>("Engine.DebugLineRenderer");
    RegisterType<StaticBatch>("Engine.StaticBatch");
    RegisterType<Projector>("Engine.Projector");
    RegisterHiddenType<DetailLevel>("DetailLevel");
    RegisterType<DetailGroup>("Engine.DetailGroup");
    RegisterType<Light>("Engine.Light");
    RegisterType<Atmosphere>("Engine.Atmosphere");
    RegisterType<SceneAtmosphere>("Engine.SceneAtmosphere");
}

void RegisterVolumes() {
    RegisterEnum<BloomQuality>(
        "Engine.BloomQuality",
        {{"Low", BloomQuality::Low}, {"Middle", BloomQuality::Middle}, {"High", BloomQuality::High}});
    RegisterEnum<TonemappingMode>("Engine.TonemappingMode", {{"None", TonemappingMode::None},
                                                             {"Neutral", TonemappingMode::Neutral},
                                                             {"Filmic", TonemappingMode::Filmic}});
    RegisterEnum<DepthOfFieldMode>("Engine.DepthOfFieldMode", {{"Off", DepthOfFieldMode::Off},
                                                               {"Gaussian", DepthOfFieldMode::Gaussian},
                                                               {"Bokeh", DepthOfFieldMode::Bokeh}});
    // `VolumeProfile::FindOrAdd` makes an override through its type's `makeObject` and throws for
    // a class without one. A new effect therefore needs its own line here before a profile or the
    // `VolumeStack` can hold it.
    RegisterType<VolumeOverride>("Engine.VolumeOverride");
    RegisterType<Bloom>("Engine.Bloom");
    RegisterType<Tonemapping>("Engine.Tonemapping");
    RegisterType<ColorAdjustments>("Engine.ColorAdjustments");
    RegisterType<DepthOfField>("Engine.DepthOfField");
    RegisterType<VolumeProfile>("Engine.VolumeProfile");
    RegisterType<Volume>("Engine.Volume");
}

// Adds to the list and leaves the entries that are already in it. The atmosphere and the settings
// are looked up at each call, so a sky or lightmap that was exchanged since the last listing is
// reported correctly without connecting again.
void ListHeldAssets(std::vector<ObjectId>* held) {
    const Atmosphere& atmosphere = Atmosphere::Current();
    held->insert(held->end(), {Pipeline::Settings().Id(), atmosphere.sky.Id()});
    for (const Ref<Texture>& lightmap : atmosphere.lightmaps) held->push_back(lightmap.Id());
}

}  // namespace

void RegisterPipelineTypes() {
    static bool registered = false;
    // The flag is raised before the work and not after it, so a call that arrives while the
    // registration is still running returns at once instead of registering everything twice.
    if (std::exchange(registered, true)) return;
    RegisterAssetsTypes();
    RegisterGraphicsTypes();

    RegisterCameras();
    RegisterScenery();
    RegisterVolumes();
    AddPipelineShaders();
    RegisterPipelineKinds();
    RegisterModelKinds();
    // These connections are made under the same flag as the types. Connecting on each call would
    // list the held assets, and draw the frame, once per call.
    ListingHeldAssets().Connect(ListHeldAssets);
    FrameLoop::Phase(FramePhase::Drawing).Connect(Pipeline::RenderFrame);
}

}  // namespace engine
