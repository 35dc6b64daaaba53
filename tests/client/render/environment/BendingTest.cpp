/*
 * Checks the map into which benders are drawn so that grass and water can react to them. The
 * fixture sets up a walker that the map follows, a water surface and a grass material that receive
 * the results, and a brush whose colour tells which pass was used. Tests add benders, step the
 * stage and read the map back through the same material properties that a shader would use. The
 * map object is a single instance, so a second one replaces the first.
 */
#include "client/render/environment/bending/DrawGrassBenders.h"
#include "client/render/environment/bending/GrassBendRenderer.h"
#include "tests/client/render/environment/EnvironmentStage.h"

namespace lumora {
namespace {

class Bending : public testing::Test {
protected:
    // The map was already created by its member initializer, but no frame has run yet. The step
    // that draws benders goes into the renderer at index 2, behind two entries for the normal one.
    Bending() {
        const auto bendRenderer = Create<PipelineRenderer>();
        bendRenderer->AddStep<DrawGrassBenders>("Benders");
        stage.settings->renderers = {stage.renderer, stage.renderer, bendRenderer};
    }

    template <class Shape>
    Ref<GrassBender> AddBender(BenderType type, Ref<Shape> shape, LayerType layer = LayerType::GrassWind) {
        shape->SetSharedMaterial(brush);
        // The template keyword is needed because the type of the owner depends on Shape; without
        // it the angle bracket would be parsed as a comparison.
        return shape->Owner().template AddComponent<GrassBender>([&](GrassBender& bender) {
            bender.sortingLayer = layer;
            bender.SwitchBenderType(type);
        });
    }

    /// As a shader would look it up.
    Color MapAt(float x, float z) const {
        // The vector holds the world x and z of the map's corner in x and y, and the side length
        // in z. Dividing the offset by that length gives 0 to 1 across the map, which the
        // resolution turns into texels.
        const Vec4 area = grass->GetVector("_BendMapUV");
        const Vec2 texel = (Vec2(x, z) - Vec2(area)) / area.z * static_cast<float>(map->resolution);
        return grass->GetTexture("_BendMap")->Pixel(ToInt(texel.x), ToInt(texel.y));
    }

    EnvironmentStage stage;
    // Red in the map means that the Solid pass was drawn, green that the Blended pass was.
    Ref<Material> brush = MaterialOf(R"(
        #cull off
        #vertex
        void main() { gl_Position = ObjectToClip(a_Position); }
        #pass Solid
        #fragment
        void main() { fragColor = vec4(1, 0, 0, 1); }
        #pass Blended
        #fragment
        void main() { fragColor = vec4(0, 1, 0, 1); })");
    Ref<Material> grass = Create<Material>();
    Ref<MeshRenderer> water = stage.AddFloor(FlatMaterial(Paint::Blue), {}, 4);
    Ref<SceneObject> walker = stage.Add("Walker");
    // This has to stay the last member, because its setup reads walker, water and grass, and
    // members are initialized in the order of their declaration.
    Ref<GrassBendRenderer> map = stage.Add<GrassBendRenderer>([&](GrassBendRenderer& map) {
        map.followTarget = walker->GetTransform();
        map.waterMaterials = {water};
        map.grassMaterials = {grass};
    });
};

TEST_F(Bending, EveryKindOfBenderIsFoundInTheMap) {
    AddBender(BenderType::Mesh, stage.AddFloor({}, {5, 0, 10}, 2))->alphaBlending = false;
    const auto line =
        stage.Add<LineRenderer>([](LineRenderer& line) { line.positions = {{-9, 0, 3}, {-5, 0, 3}}; });
    AddBender(BenderType::Line, line);
    const auto trail = stage.Add<TrailRenderer>();
    trail->GetTransform().SetPosition({10, 0, -20});
    AddBender(BenderType::Trail, trail);
    const auto puffs = stage.Add<ParticleSystem>([](ParticleSystem& system) { system.main.startSpeed = 0; });
    puffs->GetTransform().SetPosition({-15, 0, -15});
    puffs->Emit(1);
    AddBender(BenderType::ParticleSystem, puffs->Owner().GetOrAddComponent<ParticleRenderer>());

    // The trail moves from z = -20 to -8 in four steps of 3, so the point at z = -12 that is read
    // below lies on its path.
    for (int frame = 0; frame < 4; ++frame) {
        trail->GetTransform().MoveLocally({0, 0, 3});
        stage.Step();
    }

    EXPECT_THAT(MapAt(5, 10), LooksLike(Paint::Red));
    EXPECT_THAT(MapAt(-7, 3), LooksLike(Paint::Green));
    EXPECT_THAT(MapAt(10, -12), LooksLike(Paint::Green));
    EXPECT_THAT(MapAt(-15, -15), LooksLike(Paint::Green));
    EXPECT_THAT(MapAt(10, 5), LooksLike(GrassBendRenderer::neutralVector));
    // The benders are drawn into the map, so the line and the trail no longer draw themselves in
    // the normal picture.
    EXPECT_FALSE(line->IsEnabled() || trail->IsEnabled());
}

TEST_F(Bending, TheCameraFollowsByWholeTexelsAndDrawsOnlyNearWater) {
    AddBender(BenderType::Mesh, stage.AddFloor({}, {}, 1));
    walker->GetTransform().SetPosition({1.3f, 0, 0});
    stage.Step();
    // The numbers fit texels 0.125 wide: 1.3 lies between 1.25 and 1.375, whose middle is 1.3125.
    // Moving by whole texels keeps the map from shimmering as the target walks.
    EXPECT_EQ(map->renderCam->GetTransform().Position(), Vec3(1.3125f, 32.0625f, 0.0625f));
    EXPECT_TRUE(map->renderCam->IsEnabled());

    walker->GetTransform().SetPosition({100, 0, 0});
    stage.StepFrames(2);
    EXPECT_FALSE(map->renderCam->IsEnabled());

    // What scripts write later neither changes the texels of the map in use nor loses the camera.
    map->resolution = 0;
    walker->GetTransform().SetPosition({1.3f, 0, 0});
    stage.Step();
    EXPECT_EQ(map->renderCam->GetTransform().Position(), Vec3(1.3125f, 32.0625f, 0.0625f));
    map->renderExtends = 0;
    walker->GetTransform().SetPosition({5, 0, 0});
    stage.Step();
    // With an extent of 0 the camera keeps its last place, although the walker has moved on to 5.
    EXPECT_EQ(map->renderCam->GetTransform().Position(), Vec3(1.3125f, 32.0625f, 0.0625f));
}

TEST_F(Bending, KeywordsFollowTheLayersThatHaveBenders) {
    const auto keywords = [&] {
        return std::pair(water->SharedMaterial()->HasKeyword("DYNAMIC_WATER_ON"),
                         grass->HasKeyword("DYNAMIC_BEND_ON"));
    };
    const auto bender = AddBender(BenderType::Mesh, stage.AddFloor({}, {}, 1), LayerType::GrassFire);
    // The bender is already registered at this point, so a second registration must not count it
    // twice.
    GrassBendRenderer::RegisterBender(*bender);
    stage.Step();
    EXPECT_EQ(GrassBendRenderer::BenderCount(), 1);
    EXPECT_EQ(keywords(), std::pair(false, true));

    bender->SwitchLayer(LayerType::Water);
    stage.Step();
    EXPECT_EQ(keywords(), std::pair(true, false));

    // The reference is taken now because the map is destroyed together with its camera when the
    // successor appears.
    const Ref<Camera> camera = map->renderCam;
    const auto successor = stage.Add<GrassBendRenderer>();
    EXPECT_EQ(GrassBendRenderer::GetInstance(), successor);
    EXPECT_FALSE(map || camera);
    EXPECT_EQ(keywords(), std::pair(false, false));
}

TEST_F(Bending, ARestingParticleBenderStopsEmitting) {
    const auto puffs = stage.Add<ParticleSystem>();
    AddBender(BenderType::ParticleSystem, puffs->Owner().GetOrAddComponent<ParticleRenderer>());
    stage.RunFor(0.5, 0.125);
    EXPECT_FALSE(puffs->emission.enabled);
    EXPECT_EQ(puffs->colorOverLifetime.color.alphaKeys.size(), 8u);
    // Eight keys are in use and the last one ends at 1 / 8, so the particles do not fade out
    // completely.
    EXPECT_FLOAT_EQ(puffs->colorOverLifetime.color.Evaluate(1).a, 0.125f);

    puffs->GetTransform().SetPosition({1, 0, 0});
    stage.Step(0.25);
    EXPECT_TRUE(puffs->emission.enabled);
}

TEST(BendResolution, IsAPowerOfTwoWithinLimits) {
    // The results fit 16 texels per unit, rounded up to a power of two: 10 needs 160 and gets 256,
    // 32 needs exactly 512, and 33 needs 528 and gets 1024. The limit of 2048 also holds for a
    // value far too large for an integer.
    for (const auto& [extends, resolution] :
         {std::pair(10.0f, 256), {32, 512}, {33, 1024}, {100, 2048}, {1e30f, 2048}}) {
        EXPECT_EQ(GrassBendRenderer::CalculateResolution(extends), resolution) << extends;
    }
}

}  // namespace
}  // namespace lumora
