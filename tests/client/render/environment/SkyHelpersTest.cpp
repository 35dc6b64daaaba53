/*
 * Checks the smaller parts of the sky: thunder flashes, cloud slices, global shading switches and
 * the feeds that tell materials where the sun is. AddStorm prepares a flash object and a manager
 * that works with a pool of its copies; as time is stepped, a copy moves to the manager's used
 * list, flashes for its duration and becomes free again. The other tests add components to a
 * staged scene, draw or step it, and read back pixels, draw calls, shader globals or material
 * properties.
 */
#include "client/render/environment/sky/CloudsVolume.h"
#include "client/render/environment/sky/SunFeeds.h"
#include "client/render/environment/sky/ThunderLightning.h"
#include "client/render/environment/sky/ThunderManager.h"
#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/pipeline/Atmosphere.h"
#include "engine/scene/Layers.h"
#include "tests/client/render/environment/EnvironmentStage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/script/TestScript.h"

namespace lumora {
namespace {

/// Flashes of 0.4 s that follow one another at once.
Ref<ThunderManager> AddStorm(EnvironmentStage& stage, int poolSize, std::vector<Ref<Mesh>> bolts) {
    // A fixed seed makes the random places and bolt shapes the same on each run.
    Random::Shared().Seed(1);
    const auto flash = stage.Add("Flash");
    // The object to copy stays switched off; its copies are what flashes.
    flash->SetActive(false);
    const auto lightning = flash->AddComponent<ThunderLightning>();
    for (Ref<MeshRenderer>* part : {&lightning->lightningBolts, &lightning->lightningCloud}) {
        *part = stage.AddQuad(Paint::White);
        (*part)->Owner().SetParent(flash);
    }
    lightning->minDuration = lightning->maxDuration = 0.4f;
    lightning->boltMeshs = std::move(bolts);
    return stage.Add<ThunderManager>([&](ThunderManager& storm) {
        storm.LightningPrefab = flash;
        storm.poolSize = poolSize;
        storm.positionSphereDepth = 1;
        // Without a delay a new flash is due as soon as the pool has an object to spare, so the
        // size of the pool limits how many flash at once.
        storm.minDelayCurve = storm.maxDelayCurve = Curve::Constant(0);
    });
}

TEST(Thunder, AFlashFacesAwayEvolvesAndReturnsToAFullPool) {
    EnvironmentStage stage;
    const auto storm = AddStorm(stage, 2, {});
    stage.Step(0.11);
    ASSERT_EQ(storm->poolLightningUsed.size(), 1u);
    const auto flash = storm->poolLightningUsed[0];
    const auto bolt = flash->GetComponent<ThunderLightning>()->lightningBolts;
    const Vec3 place = flash->GetTransform().Position();
    EXPECT_LE(std::abs(place.y), 1);
    // The camera stands at z = -10, so this is the direction from the camera to the flash. The
    // height is left out, which keeps the flash upright.
    EXPECT_THAT(flash->GetTransform().Forward(), Near(Normalized(Vec3(place.x, 0, place.z + 10))));
    EXPECT_EQ(flash->GetTransform().LocalScale(), Vec3(10));
    EXPECT_EQ(bolt->sharedMesh, Mesh::Quad()) << "without bolt meshes it keeps its own";

    stage.StepFrames(3, 0.11);
    // Three steps after the flash began, 0.33 s of its 0.4 s have passed.
    EXPECT_NEAR(bolt->SharedMaterial()->GetFloat("_Evolution"), 0.33f / 0.4f, 1e-3f);
    // Both objects of the pool are in use, so the further steps could not start a third flash.
    EXPECT_EQ(storm->poolLightningUsed.size(), 2u);

    // The fourth step brings the flash to 0.44 s, past its duration, and frees the object; the
    // step after that takes it out again.
    stage.Step(0.11);
    EXPECT_FALSE(flash->IsActive());
    stage.Step(0.11);
    EXPECT_TRUE(flash->IsActive()) << "the next flash comes as soon as an object is free";
}

TEST(Thunder, EveryBoltShapeGetsItsTurn) {
    EnvironmentStage stage;
    const auto storm = AddStorm(stage, 1, {Mesh::Quad(), Mesh::Cube(), Mesh::Sphere()});
    std::set<Ref<Mesh>> seen;
    // A flash of 0.4 s is over on its second step of 0.3 s, so 60 steps give the single pooled
    // object many turns to pick a shape.
    for (int frame = 0; frame < 60; ++frame) {
        stage.Step(0.3);
        // The copy may be switched off between two flashes, so inactive objects are searched as
        // well.
        seen.insert(storm->Owner()
                        .GetComponentInChildren<ThunderLightning>(Inactive::Included)
                        ->lightningBolts->sharedMesh);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Thunder, WithoutAMainCameraAFlashStaysInUse) {
    EnvironmentStage stage;
    stage.camera->SetEnabled(false);
    const auto storm = AddStorm(stage, 1, {});
    // One second is well past the 0.4 s of a flash, yet without a camera the flash neither evolves
    // nor returns to the unused list.
    stage.RunFor(1);
    EXPECT_TRUE(storm->poolLightningUnused.empty());
    EXPECT_FALSE(
        storm->Owner().GetComponentInChildren<MeshRenderer>()->SharedMaterial()->HasProperty("_Evolution"));
}

TEST(Thunder, AStormWithoutAFlashToCopySaysSoAndMakesNothing) {
    EnvironmentStage stage;
    const auto partless = stage.Add("Partless");
    partless->SetActive(false);
    const auto storm =
        stage.Add<ThunderManager>([&](ThunderManager& storm) { storm.LightningPrefab = partless; });
    LogCapture log;
    stage.RunFor(1);
    EXPECT_EQ(log.Count("its LightningPrefab needs a ThunderLightning"), 1);
    EXPECT_EQ(storm->Owner().ChildCount(), 0);

    // The same object now has the component but not its two parts. The first storm does not try
    // again, as the total of three errors shows: one from that storm and one for each of the two
    // new copies.
    partless->AddComponent<ThunderLightning>();
    const auto stormOfPartless = stage.Add<ThunderManager>([&](ThunderManager& storm) {
        storm.LightningPrefab = partless;
        storm.poolSize = 2;
    });
    stage.RunFor(1);
    EXPECT_EQ(log.Count("needs both its lightningBolts and its lightningCloud"), 2) << "one for each copy";
    EXPECT_EQ(log.Errors().size(), 3u) << "a flash without its parts is quiet once it is told of";
    EXPECT_EQ(stormOfPartless->poolLightningUsed.size(), 2u);
}

TEST(CloudsVolume, DrawsItsSlicesAtOnceWhereItWasEnabled) {
    EnvironmentStage stage;
    Layers::Define(17, "UIModel");
    const auto object = stage.Add("ui_cloud");
    // A slice is 0.2 high and covers 0.1 above and below its middle. With steps of 0.4 this leaves
    // the gap that is probed at 0.2.
    object->GetTransform().SetLocalScale(Vec3(0.2f));
    const auto clouds = object->AddComponent<CloudsVolume>([](CloudsVolume& clouds) {
        clouds.volumeSamples = 3;
        clouds.cloudStep = 0.4f;
        clouds.quadMesh = Mesh::Quad();
        // Each instance moves itself up by its own entry of _Cloud_Step, so the picture shows the
        // offsets the component has passed on: 0, 0.4 and 0.8.
        clouds.cloudsMaterial = MaterialOf(R"(
            #pass
            #vertex
            uniform float _Cloud_Step[16];
            void main() { gl_Position = ObjectToClip(a_Position) + vec4(0, _Cloud_Step[INSTANCE_ID], 0, 0); }
            #fragment
            void main() { fragColor = vec4(1); })");
        clouds.cloudsMaterial->instancing = true;
    });
    // The object moves after the component was enabled, and the slices are still expected at x =
    // 0.
    object->GetTransform().SetPosition({0.5f, 0, 0});

    // The three slices are instances of a single draw call.
    EXPECT_EQ(stage.Draw().drawCalls, 1);
    for (const float y : {0.0f, 0.4f, 0.8f}) EXPECT_THAT(stage.PixelOf({0, y, 0}), LooksLike(Paint::White));
    EXPECT_THAT(stage.PixelOf({0, 0.2f, 0}), LooksLike(Paint::Blue));
    EXPECT_TRUE(clouds->receiveShadow);
    EXPECT_EQ(clouds->defaultLayer, 17);

    // A number outside the range of layers is refused, and the refusal must leave the old layer in
    // use and the clouds drawing.
    EXPECT_THROW(clouds->ChangeLayer(Layers::Count), Error);
    EXPECT_EQ(clouds->defaultLayer, 17);
    EXPECT_EQ(stage.Draw().drawCalls, 1);
}

TEST(CloudsVolume, WithoutTheUIModelLayerDrawsOnItsObjectsLayerAndSaysSoOnce) {
    EnvironmentStage stage;
    LogCapture log;
    const auto object = stage.Add("UI_Cloud");
    object->SetLayer(3);
    const auto clouds = object->AddComponent<CloudsVolume>([](CloudsVolume& clouds) {
        clouds.quadMesh = Mesh::Quad();
        clouds.cloudsMaterial = MaterialOf(R"(
            #pass
            #vertex
            void main() { gl_Position = ObjectToClip(a_Position); }
            #fragment
            void main() { fragColor = vec4(1); })");
        clouds.cloudsMaterial->instancing = true;
    });
    // The clouds are drawn in each of the 30 frames, while the missing layer is reported once and
    // not per frame.
    for (int frame = 0; frame < 30; ++frame) EXPECT_EQ(stage.Draw().drawCalls, 1) << frame;
    EXPECT_EQ(clouds->defaultLayer, 3);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], testing::HasSubstr("\"UIModel\""));
}

TEST(ShadingSwitches, SetTheirGlobalsWhileEnabled) {
    EnvironmentStage stage;
    TestScript script;
    // Built inactive, so that the script can set the cloud texture before the components are
    // enabled.
    script.Set("scene", stage.Build(R"({"active": false, "components": {
        "CloudShadow": {"isAnim": true}, "SceneCaustics": {}, "HeightFogSetting": {"fogEndDistance": 70, "fogHeightEnd": 9}}})"));
    // IsAnim chooses between two keywords that exclude each other, and changing it swaps them at
    // once. Switching the object off must take back the keywords, the ShowCloud flag and the
    // texture.
    script.Run(R"(
        local on, globals = Engine.ShaderGlobals.HasKeyword, Engine.ShaderGlobals.properties
        local clouds = scene:GetComponent(CloudShadow)
        clouds.CloudTexture = Engine.Texture.black
        scene:SetActive(true)
        assert(on("ANIM_CLOUD_ON") and not on("CLOUD_ON") and CloudShadow.ShowCloud and globals:GetTexture("_PlanarShadowTex"))
        assert(on("CAUSTICS_ON") and SceneCaustics.ShowCaustics and globals:GetVector("_CausticsParams2").w == 5)
        assert(globals:GetFloat("_FogHeightEnd") == 9 and globals:GetColor("_DirectionalColor").g == 0.75)

        clouds.IsAnim = false
        assert(on("CLOUD_ON") and not on("ANIM_CLOUD_ON"))

        scene:SetActive(false)
        assert(not (on("CLOUD_ON") or on("CAUSTICS_ON") or CloudShadow.ShowCloud or globals:GetTexture("_PlanarShadowTex"))))");
    // The fog distance is not taken back with the rest: it still holds after the object has been
    // switched off.
    EXPECT_EQ(Atmosphere::Current().fogEnd, 70);
}

TEST(SunFeeds, TellTheirMaterialsWhereTheSunIs) {
    EnvironmentStage stage;
    const auto toon = FlatMaterial(Paint::Red);
    const auto sky = Create<Material>();
    const auto sun = stage.Add<Light>([](Light& light) { light.color = Paint::Green; });
    // Two quads share one material, which must be collected just once.
    for (int count = 0; count < 2; ++count) stage.AddQuad(toon)->Owner().SetParent(sun->Owner());
    sun->Owner().AddComponent<SunSkybox>()->skyboxMaterial = sky;
    const auto rim = sun->Owner().AddComponent<ToonRimLight>();
    // Turned after the feeds were added; the step passes the new direction on.
    sun->GetTransform().SetEulerAngles({90, 0, 0});
    stage.Step();

    EXPECT_EQ(rim->toonMaterial.size(), 1u);
    // At a pitch of 90 the light shines straight down, so the direction towards the sun is
    // straight up.
    EXPECT_THAT(toon->GetVector("_RimLightDir"), Near(Vec4(0, 1, 0, 0)));
    EXPECT_THAT(sky->GetVector("_SunDirection"), Near(Vec4(0, 1, 0, 0)));
    EXPECT_EQ(sky->GetColor("_SunColor"), Paint::Green);
}

}  // namespace
}  // namespace lumora
