/*
 * Makes the environment's types known to the engine's reflection under fixed names, with one local
 * function for each area: grass, bending, sky, water, scenery and shadows.
 * `RegisterEnvironmentTypes` is the way in, and it registers the particle and resource types
 * before it runs the six local functions in turn. Each call pairs a C++ type, or the values of an
 * enum, with strings, so renaming something in C++ leaves its registered name as it was. Where a
 * group has enums, they come before its classes.
 */
#include "client/render/environment/Types.h"

#include "client/render/environment/bending/DrawGrassBenders.h"
#include "client/render/environment/bending/GrassBendRenderer.h"
#include "client/render/environment/bending/GrassBender.h"
#include "client/render/environment/grass/CullingTreeNode.h"
#include "client/render/environment/grass/DynamicGrass.h"
#include "client/render/environment/grass/GrassInstanceVolume.h"
#include "client/render/environment/grass/InstancedIndirectGrassRenderer.h"
#include "client/render/environment/grass/PigmentMapGenerator.h"
#include "client/render/environment/grass/SceneVolumeLOD.h"
#include "client/render/environment/grass/TerrainMapGenerator.h"
#include "client/render/environment/scenery/Batching.h"
#include "client/render/environment/scenery/HouseTop.h"
#include "client/render/environment/shadows/CustomShadowBoxScript.h"
#include "client/render/environment/shadows/ShadowProjector.h"
#include "client/render/environment/sky/CloudShadow.h"
#include "client/render/environment/sky/CloudsVolume.h"
#include "client/render/environment/sky/DayPeriods.h"
#include "client/render/environment/sky/HeightFogSetting.h"
#include "client/render/environment/sky/SkyDemo.h"
#include "client/render/environment/sky/SunFeeds.h"
#include "client/render/environment/sky/ThunderLightning.h"
#include "client/render/environment/sky/ThunderManager.h"
#include "client/render/environment/sky/WeatherCurve.h"
#include "client/render/environment/water/PlanarReflections.h"
#include "client/render/environment/water/SceneCaustics.h"
#include "client/resources/Types.h"
#include "engine/particles/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

// Both enums are nested in a class but registered under their bare names, without that class. A
// second nested enum called `GrassMode` in another class would therefore ask for the same string.
void RegisterGrass() {
    RegisterEnum<DynamicGrass::GrassMode>(
        "GrassMode", {{"Middle", DynamicGrass::GrassMode::Middle}, {"High", DynamicGrass::GrassMode::High}});
    RegisterEnum<TerrainMapGenerator::LightAttenuationOp>(
        "LightAttenuationOp", {{"AttenuationAdd", TerrainMapGenerator::LightAttenuationOp::AttenuationAdd},
                               {"AttenuationMax", TerrainMapGenerator::LightAttenuationOp::AttenuationMax}});
    RegisterType<CullingTreeNode>("CullingTreeNode");
    RegisterType<InstancedIndirectGrassRenderer>("InstancedIndirectGrassRenderer");
    RegisterType<GrassInstanceVolume>("GrassInstanceVolume");
    RegisterType<SceneVolumeLOD>("SceneVolumeLOD");
    RegisterType<DynamicGrass>("DynamicGrass");
    RegisterType<TerrainMapGenerator>("TerrainMapGenerator");
    RegisterType<PigmentMapGenerator>("PigmentMapGenerator");
}

// The three classes each have a static `Describe` that lists what they expose, and the calls here
// add only the name. A new field of a bender belongs in its `Describe`, while a new enum value has
// to be added here by hand. Both enums are the types of stored `GrassBender` fields and are
// registered ahead of it.
void RegisterBending() {
    // These values are also the keys of the map of benders. They count 0, 1, 2 in the enum's
    // order, so `Water` sorts first there whatever the order of this list.
    RegisterEnum<LayerType>("LayerType", {{"Water", LayerType::Water},
                                          {"GrassFire", LayerType::GrassFire},
                                          {"GrassWind", LayerType::GrassWind}});
    RegisterEnum<BenderType>("BenderType", {{"Mesh", BenderType::Mesh},
                                            {"Trail", BenderType::Trail},
                                            {"ParticleSystem", BenderType::ParticleSystem},
                                            {"Line", BenderType::Line}});
    RegisterType<GrassBender>("GrassBender");
    RegisterType<GrassBendRenderer>("GrassBendRenderer");
    RegisterType<DrawGrassBenders>("DrawGrassBenders");
}

void RegisterSky() {
    // The first four types go through `RegisterHiddenType` and the other eight through
    // `RegisterType`, so a new sky type has to be put in the right one of the two groups.
    RegisterHiddenType<WeatherCurve>("WeatherCurve");
    RegisterHiddenType<SkyMaterial>("SkyMaterial");
    RegisterHiddenType<TimeLineMaterial>("TimeLineMaterial");
    RegisterHiddenType<VolumeRender>("VolumeRender");
    RegisterType<SkyDemo>("SkyDemo");
    RegisterType<HeightFogSetting>("HeightFogSetting");
    RegisterType<SunSkybox>("SunSkybox");
    RegisterType<ToonRimLight>("ToonRimLight");
    RegisterType<ThunderManager>("ThunderManager");
    RegisterType<ThunderLightning>("ThunderLightning");
    RegisterType<CloudsVolume>("CloudsVolume");
    RegisterType<CloudShadow>("CloudShadow");
}

void RegisterWater() {
    // The string has the same spelling as the C++ enum, and changing it would change the name the
    // enum is registered under. This is the one enum here that passes `UnnamedValues::Taken`; the
    // others leave that argument at its default.
    RegisterEnum<ResolutionMulltiplier>("ResolutionMulltiplier",
                                        {{"Full", ResolutionMulltiplier::Full},
                                         {"Half", ResolutionMulltiplier::Half},
                                         {"Third", ResolutionMulltiplier::Third},
                                         {"Quarter", ResolutionMulltiplier::Quarter}},
                                        UnnamedValues::Taken);
    RegisterType<PlanarReflectionSettings>("PlanarReflectionSettings");
    RegisterType<PlanarReflections>("PlanarReflections");
    RegisterType<SceneCaustics>("SceneCaustics");
}

void RegisterScenery() {
    RegisterEnum<HouseTop::ShowType>("ShowType", {{"Transparent", HouseTop::ShowType::Transparent},
                                                  {"Occlusion", HouseTop::ShowType::Occlusion}});
    RegisterType<HouseTop>("HouseTop");
    RegisterType<CustomBatching>("CustomBatching");
    RegisterType<StaticBatching>("StaticBatching");
    RegisterType<StaticMeshCombine>("StaticMeshCombine");
}

void RegisterShadows() {
    RegisterEnum<ShadowProjector::AntiAliasing>("AntiAliasing",
                                                {{"None", ShadowProjector::AntiAliasing::None},
                                                 {"Samples2", ShadowProjector::AntiAliasing::Samples2},
                                                 {"Samples4", ShadowProjector::AntiAliasing::Samples4},
                                                 {"Samples8", ShadowProjector::AntiAliasing::Samples8}});
    RegisterType<CustomShadowBoxScript>("CustomShadowBoxScript");
    RegisterType<ShadowProjector>("ShadowProjector");
}

}  // namespace

// The six local functions cannot be reached from outside this file, so a new group takes effect
// only once it is called from here.
void RegisterEnvironmentTypes() {
    // `GrassBender` has fields that refer to particle, trail and line renderers from the engine's
    // particle code, so this runs well ahead of `RegisterBending`.
    RegisterParticleTypes();
    RegisterResourcesTypes();
    RegisterGrass();
    RegisterBending();
    RegisterSky();
    RegisterWater();
    RegisterScenery();
    RegisterShadows();
}

}  // namespace lumora
