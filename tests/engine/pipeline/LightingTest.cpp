/*
 * Draws a lit wall and reads its brightness to check shadows, lightmaps, ambient light, fog and
 * sky. The fixture arranges light, wall and caster so that the shadow meets the centre of the
 * picture while the corner stays lit. IsShadowed draws a frame and compares both spots, and the
 * tests change one setting at a time around it. Atmosphere and shadow matrices are reached through
 * shared state rather than through the stage.
 */
#include "engine/pipeline/Atmosphere.h"
#include "tests/support/stage/TestStage.h"

namespace engine {
namespace {

using namespace Paint;

/// A white wall, lit from the left at 60 degrees, and a small quad whose shadow falls on the wall's centre.
struct Lighting : testing::Test, TestStage {
    Lighting() {
        Atmosphere::Current().ambientSky = Atmosphere::Current().ambientGround = Color{0.2f, 0.2f, 0.2f};
        // The light meets the wall at 60 degrees from its normal, so it adds cos 60 = 0.5 to the
        // ambient 0.2, giving the 0.7 expected at the corner.
        light->GetTransform().SetEulerAngles({0, 60, 0});
        // Must exceed the 10 units between camera and wall, or no shadow would be drawn there.
        settings->shadowDistance = 15;
    }

    // Also checks that the corner is fully lit, so a frame that is dark all over does not pass for
    // a shadow. In shadow just the ambient 0.2 remains, hence the limit of 0.22.
    bool IsShadowed() {
        Draw();
        EXPECT_THAT(Corner(), LooksLike(Color{0.7f, 0.7f, 0.7f}));
        return Center().r < 0.22f;
    }

    Ref<Light> light = Add<Light>();
    Ref<MeshRenderer> wall = AddQuad(Create<Material>(Shader::Find("Engine/Lit")), {}, 4);
    // From 0.4 in front of the wall the shadow shifts by 0.4 * tan 60 = 0.69, which brings it from
    // x -0.69 to the centre.
    Ref<MeshRenderer> caster = AddQuad(Red, {-0.69f, 0, -0.4f}, 0.5f);
};

TEST_F(Lighting, TheCastingModeDecidesShadowAndBody) {
    // Turned by 180 degrees the caster shows its back to light and camera alike, so it loses both
    // shadow and body; TwoSided restores just the shadow.
    const struct {
        ShadowCasting mode;
        float turn;
        bool shadow, body;
    } cases[] = {{ShadowCasting::On, 0, true, true},
                 {ShadowCasting::Off, 0, false, true},
                 {ShadowCasting::ShadowsOnly, 0, true, false},
                 {ShadowCasting::On, 180, false, false},
                 {ShadowCasting::TwoSided, 180, true, false}};
    for (const auto& [mode, turn, shadow, body] : cases) {
        caster->shadowCasting = mode;
        caster->GetTransform().SetEulerAngles({0, turn, 0});
        EXPECT_EQ(IsShadowed(), shadow) << static_cast<int>(mode);
        // The pixel lies on the caster itself. Its red has no green, unlike the wall behind.
        EXPECT_EQ(PixelAt(0.15f, 0.5f).g < 0.1f, body) << static_cast<int>(mode);
    }
}

TEST_F(Lighting, EverySwitchTakesTheShadowAway) {
    // The wall must be transparent for the last switch in the list to apply to it.
    wall->SharedMaterial()->SetQueue(RenderQueue::Transparent);
    for (bool* flag : {&settings->mainLightShadows, &camera->rendersShadows, &light->castsShadows,
                       &wall->receivesShadows, &renderer->transparentsReceiveShadows}) {
        EXPECT_TRUE(IsShadowed());
        *flag = false;
        EXPECT_FALSE(IsShadowed());
        *flag = true;
    }
    // The camera's own limit now ends before the wall, although the settings still allow 15.
    camera->shadowDistance = 5;
    EXPECT_FALSE(IsShadowed());
}

TEST_F(Lighting, SetMatricesReplaceTheFittedView) {
    // The z flip makes the view look along -z, as the right-handed projection expects.
    const Mat4 view = glm::inverse(Compose({}, light->GetTransform().Rotation(), {1, 1, -1}));
    Pipeline::shadowMatrices = {view, glm::orthoRH_NO(-1.0f, 1.0f, -1.0f, 1.0f, -3.0f, 3.0f)};
    EXPECT_TRUE(IsShadowed());
    // This box covers heights 1 to 3 in the light's view, so the centre falls outside it and
    // counts as lit.
    Pipeline::shadowMatrices = {view, glm::orthoRH_NO(-1.0f, 1.0f, 1.0f, 3.0f, -3.0f, 3.0f)};
    EXPECT_FALSE(IsShadowed());
}

TEST_F(Lighting, ALightmapTakesThePlaceOfTheAmbientLight) {
    light->SetEnabled(false);
    Atmosphere::Current().lightmaps = {Create<Texture>(Picture(1, 1, {0, 255, 0, 255}))};
    // Index 1 has no lightmap in the list, so that wall falls back to the ambient light.
    for (const auto& [index, color] : {std::pair(0, Green), {1, Color{0.2f, 0.2f, 0.2f}}}) {
        wall->lightmapIndex = index;
        Draw();
        EXPECT_THAT(Center(), LooksLike(color));
    }
}

TEST_F(Lighting, ASceneBringsItsFogAndSkyAndTakesThemAlong) {
    const auto sky = Create<Material>(Shader::Find("Engine/Sky"));
    for (const char* name : {"_ZenithColor", "_HorizonColor", "_GroundColor"}) sky->SetColor(name, Green);
    const auto atmosphere = Add<SceneAtmosphere>([&](SceneAtmosphere& values) {
        values.sky = sky;
        values.ambientSky = values.ambientGround = Black;
        values.fog = true;
        values.fogColor = Red;
        values.fogStart = 5;
        values.fogEnd = 15;
    });
    light->SetEnabled(false);
    // Shrinks the wall so that the corner shows the sky.
    wall->GetTransform().SetLocalScale(Vec3(1));
    Draw();
    // The wall is black and 10 units away, halfway between fog start 5 and end 15, so it takes
    // half of the red.
    EXPECT_THAT(Center(), LooksLike(Color{0.5f, 0, 0}));
    EXPECT_THAT(Corner(), LooksLike(Green));

    atmosphere->Destroy();
    Draw();
    EXPECT_FALSE(Atmosphere::Current().fog);
    EXPECT_THAT(Corner(), LooksLike(Blue));
}

}  // namespace
}  // namespace engine
