/*
 * Drives a controller for the time of day and the weather and checks what it writes to the scene.
 * The fixture gives it objects, materials, volume profiles and curves whose results are easy to
 * tell apart, and starts it at hour 6. UpdateTimeLine, UpdateRainTime and UpdateSnowTime take a
 * value and a duration; with a duration of 0 the results can be read right after the call. They
 * show in the objects and materials, in the shared Atmosphere and in the shader globals and
 * keywords.
 */
#include "client/render/environment/sky/SkyDemo.h"

#include "engine/pipeline/Atmosphere.h"
#include "tests/client/render/environment/EnvironmentStage.h"

namespace lumora {
namespace {

SkyMaterial ThreeMaterials() {
    return {Create<Material>(), Create<Material>(), Create<Material>()};
}

ColorGradient Fade(Color from, Color to) {
    return {.colorKeys = {{0, from}, {1, to}}};
}

class Sky : public testing::Test {
protected:
    EnvironmentStage stage;
    Ref<SceneObject> day = stage.Add("Day");
    Ref<SceneObject> dusk = stage.Add("Dusk");
    Ref<SceneObject> night = stage.Add("Night");
    Ref<SceneObject> drops = stage.Add("Drops");
    Ref<SceneObject> flakes = stage.Add("Flakes");
    Ref<Light> sun = stage.Add<Light>();
    Ref<MeshRenderer> window = stage.AddQuad(Paint::Red);
    Ref<Material> lamp = Create<Material>();
    Atmosphere& atmosphere = Atmosphere::Current();

    Ref<SkyDemo> sky = stage.Add<SkyDemo>([&](SkyDemo& sky) {
        sky.Timeline = 6;
        sky.sunLight = sun;
        sky.UpdateLightRotation = true;
        // The empty entry must be passed over when the day objects are switched.
        sky.DayObjects = {day, nullptr};
        sky.NightFallObjects = {dusk};
        sky.NightObjects = {night};
        sky.RainObjects = {drops};
        sky.SnowObjects = {flakes};
        // Switched off while it rains. The night object is listed too, so that bringing back what
        // belongs to the hour differs from merely switching the whole list on.
        sky.RainCloseObjects = {day, night};
        sky.EmissionMaterial = {lamp};
        sky.emissionColor = Paint::Green;
        sky.timeLineMaterial = {{ThreeMaterials(), window}};
        sky.Volume = {stage.AddVolume(), Create<VolumeProfile>(), Create<VolumeProfile>(),
                      Create<VolumeProfile>()};
        sky.SkyMaterial = ThreeMaterials();
        sky.RainSkyMaterial = ThreeMaterials();
        // The curve is read at the hour divided by 24, so the fog starts at the hour's own number:
        // hour 6 reads 0.25 and gives 6.
        sky.DayAndNight.FogStart = Curve::Linear(0, 0, 1, 24);
        sky.DayAndNight.FogColor = sky.DayAndNight.SunColor = Fade(Paint::Black, Paint::Red);
        // Read at the intensity of the rain and not at the hour: 0.5 gives 50.
        sky.Rain.FogStart = Curve::Linear(0, 0, 1, 100);
        sky.Rain.FogColor = Fade(Paint::Blue, Paint::Blue);
        sky.Snow.FogStart = Curve::Constant(900);
    });
};

TEST_F(Sky, EachHourShowsItsPeriod) {
    // These values index the arrays below, so their order must be day, nightfall, night.
    enum Period { Day, Nightfall, Night };
    // Day still holds at 12. At 18 the materials and the profile are already those of the night,
    // but the night object and the glowing lamp come only after 18. At 24 it is day again.
    const struct {
        float hour;
        Period period;
        bool glows;
    } cases[] = {
        {12, Day, false},     {12.1f, Nightfall, false}, {18, Night, false},
        {18.1f, Night, true}, {24, Day, false},
    };
    for (const auto& [hour, period, glows] : cases) {
        SCOPED_TRACE(hour);
        sky->UpdateTimeLine(hour, 0);
        const auto of = [&](const SkyMaterial& set) {
            return std::array{set.dayMaterial, set.nightfallMaterial, set.nightMaterial}[period];
        };
        const VolumeRender& volume = sky->Volume;
        EXPECT_EQ(day->IsActive(), period == Day);
        EXPECT_EQ(dusk->IsActive(), period == Nightfall);
        EXPECT_EQ(night->IsActive(), glows);
        EXPECT_EQ(lamp->GetColor("_EmissionColor"), glows ? Paint::Green : Paint::Black);
        EXPECT_EQ(atmosphere.sky, of(*sky->SkyMaterial));
        EXPECT_EQ(window->SharedMaterial(), of(sky->timeLineMaterial[0]));
        EXPECT_EQ(volume.volume->sharedProfile,
                  (std::array{volume.dayProfile, volume.nightfallProfile, volume.nightProfile}[period]));
    }
    // 24 is stored as 0, so asking for 24 once more counts as the current time.
    EXPECT_EQ(sky->Timeline, 0);

    day->SetActive(false);
    sky->UpdateTimeLine(24, 0);
    EXPECT_FALSE(day->IsActive()) << "the same time again does nothing";
}

TEST_F(Sky, TheSunRisesSinksAndTurnsIntoTheMoon) {
    sky->sunDirection = 30;
    sky->moonDirection = 170;
    // By day the pitch is 15 degrees for each hour after 6, up to 90 at noon, and falls the same
    // way until 17. By night it is moonDirection plus 270, less 15 for each hour away from
    // midnight: 0 gives 170 + 270 = 440, while 21 and 3 both give 170 + 225 = 395. At 18 it is
    // 180, without moonDirection. Hour 6 must not come first, because the sky starts there and an
    // update to the current hour does nothing.
    const struct {
        float hour, pitch;
    } cases[] = {{7, 15}, {12, 90}, {17, 15}, {6, 0}, {18, 180}, {21, 395}, {3, 395}, {0, 440}};
    for (const auto& [hour, pitch] : cases) {
        sky->UpdateTimeLine(hour, 0);
        // Directions are compared because a pitch of 395 is the same turn as 35.
        EXPECT_THAT(sun->GetTransform().Forward(), Near(FromEuler({pitch, 30, 0}) * Axis::Forward)) << hour;
    }
}

TEST_F(Sky, ADurationLeavesTheDistanceFogAndColoursToTheCaller) {
    sky->UpdateTimeLine(12, 2);
    EXPECT_EQ(Globals().GetFloat("_FogHeightEnd"), 80);
    // Fog start and sun colour are still those of hour 6: the start is 6, and the colour is 6 / 24
    // = 0.25 of the way from black to red.
    EXPECT_FLOAT_EQ(atmosphere.fogStart, 6);
    EXPECT_THAT(sun->color, LooksLike({0.25f, 0, 0}));
}

TEST_F(Sky, RainAndSnowStartAndStopAtTheirThresholds) {
    // Rain of 0.05 is too weak to fall, and a full 1 counts as no rain, while 0.99 still falls.
    // Snow is limited to the range from 0 to 1 and falls from 0.001 on. The rows switch between
    // falling and not falling, so nearly every call has to change the state.
    const struct {
        bool isRain;
        float value, intensity;
    } cases[] = {
        {true, 0.1f, 0.1f}, {true, 1, 0},        {true, 0.99f, 0.99f},    {true, 0.05f, 0},
        {false, 1.5f, 1},   {false, 0.0005f, 0}, {false, 0.001f, 0.001f}, {false, -3, 0},
    };
    for (const auto& [isRain, value, intensity] : cases) {
        SCOPED_TRACE(value);
        isRain ? sky->UpdateRainTime(value, 0) : sky->UpdateSnowTime(value, 0);
        const bool falls = intensity > 0;
        EXPECT_EQ(isRain ? sky->rainIntensity : sky->snowIntensity, intensity);
        EXPECT_EQ(Globals().GetFloat(isRain ? "_RainIntensity" : "_SnowIntensity"), intensity);
        EXPECT_EQ(IsOn(isRain ? "RAIN_ON" : "SNOW_ON"), falls);
        EXPECT_EQ(isRain ? SkyDemo::rainOn : SkyDemo::snowOn, falls);
        EXPECT_EQ((isRain ? drops : flakes)->IsActive(), falls);
    }
}

TEST_F(Sky, WeatherReadsItsOwnCurvesAndBlendsTheColours) {
    sky->UpdateSnowTime(0.5f, 0);
    EXPECT_EQ(atmosphere.fogStart, 200) << "clamped";

    sky->UpdateRainTime(0.5f, 0);
    EXPECT_FLOAT_EQ(atmosphere.fogStart, 50);
    // Halfway between the dry colour of hour 6, a quarter of red, and the blue of the rain: 0.25 /
    // 2 = 0.125 and 1 / 2 = 0.5.
    EXPECT_THAT(atmosphere.fogColor, LooksLike({0.125f, 0, 0.5f}));
    EXPECT_FALSE(IsOn("SNOW_ON"));

    sky->Destroy();
    // The flags and the keyword are shared state that outlives the component, so it must clear
    // them when it is destroyed.
    EXPECT_FALSE(SkyDemo::rainOn || SkyDemo::snowOn || IsOn("RAIN_ON"));
}

TEST_F(Sky, StoppingTheRainBringsBackTheDrySkyAndWhatBelongsToTheHour) {
    sky->UpdateRainTime(0.5f, 0);
    EXPECT_FALSE(day->IsActive());
    sky->UpdateTimeLine(7, 0);
    // While it rains, a change of the hour picks from the rain's own materials.
    EXPECT_EQ(atmosphere.sky, sky->RainSkyMaterial.dayMaterial);

    sky->StopRain();
    EXPECT_EQ(atmosphere.sky, sky->SkyMaterial->dayMaterial);
    EXPECT_TRUE(day->IsActive());
    EXPECT_FALSE(night->IsActive());
}

}  // namespace
}  // namespace lumora
