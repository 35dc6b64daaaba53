/*
 * Drives a day cycle and the weather on top of it. A time update switches the objects of each
 * period, turns the sun, picks materials and sky, and then refreshes fog and light. A rain or snow
 * update switches keywords and objects and ends in the same refresh. Both kinds of weather share
 * one path, steered by two constant records. The time and intensities applied last are remembered,
 * so that repeated calls do nothing. `CanUpdate` holds back updates, but not a direct stop.
 */
#include "client/render/environment/sky/SkyDemo.h"

#include "client/render/environment/sky/HeightFog.h"
#include "engine/graphics/ShaderGlobals.h"
#include "engine/pipeline/Atmosphere.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float RainySkyAbove = 0.1f;

/// By index, because a callback of one object may change the list.
void SetAllActive(const SkyDemo::Objects& objects, bool active) {
    for (std::size_t index = 0; index < objects.size(); ++index) {
        if (const Ref<SceneObject> object = objects[index]) object->SetActive(active);
    }
}

}  // namespace

// What differs between rain and snow. Pointers to members let one constant record serve every
// instance, while `isOn` points to a static flag that the instances share.
struct SkyDemo::Precipitation {
    const char* keyword;
    const char* rivalKeyword;
    const char* intensityName;
    // The intensity from which this weather counts as falling; below it, an update stops the
    // weather.
    float threshold;
    bool* isOn;
    float SkyDemo::* intensity;
    float SkyDemo::* appliedIntensity;
    Objects SkyDemo::* shown;
    Objects SkyDemo::* hidden;
    void (SkyDemo::*stop)();

    void Publish(bool on, float strength) const {
        *isOn = on;
        ShaderGlobals::Keywords().Set(keyword, on);
        ShaderGlobals::Properties().SetFloat(intensityName, strength);
    }
};

const SkyDemo::Precipitation SkyDemo::Rainfall{
    .keyword = "RAIN_ON",
    .rivalKeyword = "SNOW_ON",
    .intensityName = "_RainIntensity",
    .threshold = 0.1f,
    .isOn = &rainOn,
    .intensity = &SkyDemo::rainIntensity,
    .appliedIntensity = &SkyDemo::t_rainIntensity,
    .shown = &SkyDemo::RainObjects,
    .hidden = &SkyDemo::RainCloseObjects,
    .stop = &SkyDemo::StopRain,
};

const SkyDemo::Precipitation SkyDemo::Snowfall{
    .keyword = "SNOW_ON",
    .rivalKeyword = "RAIN_ON",
    .intensityName = "_SnowIntensity",
    .threshold = 0.001f,
    .isOn = &snowOn,
    .intensity = &SkyDemo::snowIntensity,
    .appliedIntensity = &SkyDemo::t_snowIntensity,
    .shown = &SkyDemo::SnowObjects,
    .hidden = &SkyDemo::SnowCloseObjects,
    .stop = &SkyDemo::StopSnow,
};

void SkyDemo::Describe(TypeBuilder<SkyDemo>& type) {
    type.StaticField("rainOn", &rainOn)
        .StaticField("snowOn", &snowOn)
        .Field("CanUpdate", &SkyDemo::CanUpdate, Stored | Scripted)
        .Field("Timeline", &SkyDemo::Timeline, Stored | Scripted)
        .Field("rainIntensity", &SkyDemo::rainIntensity, Stored | Scripted)
        .Field("snowIntensity", &SkyDemo::snowIntensity, Stored | Scripted)
        .Field("sunLight", &SkyDemo::sunLight, Stored | Scripted)
        .Field("UpdateLightRotation", &SkyDemo::UpdateLightRotation, Stored | Scripted)
        .Field("sunDirection", &SkyDemo::sunDirection, Stored | Scripted)
        .Field("moonDirection", &SkyDemo::moonDirection, Stored | Scripted)
        .Field("DayObjects", &SkyDemo::DayObjects, Stored | Scripted)
        .Field("NightFallObjects", &SkyDemo::NightFallObjects, Stored | Scripted)
        .Field("NightObjects", &SkyDemo::NightObjects, Stored | Scripted)
        .Field("RainObjects", &SkyDemo::RainObjects, Stored | Scripted)
        .Field("SnowObjects", &SkyDemo::SnowObjects, Stored | Scripted)
        .Field("RainCloseObjects", &SkyDemo::RainCloseObjects, Stored | Scripted)
        .Field("SnowCloseObjects", &SkyDemo::SnowCloseObjects, Stored | Scripted)
        .Field("EmissionMaterial", &SkyDemo::EmissionMaterial, Stored | Scripted)
        .Field("emissionColor", &SkyDemo::emissionColor, Stored | Scripted)
        .Field("timeLineMaterial", &SkyDemo::timeLineMaterial, Stored | Scripted)
        .Field("Volume", &SkyDemo::Volume, Stored | Scripted)
        .Field("SkyMaterial", &SkyDemo::SkyMaterial, Stored | Scripted)
        .Field("RainSkyMaterial", &SkyDemo::RainSkyMaterial, Stored | Scripted)
        .Field("DayAndNight", &SkyDemo::DayAndNight, Stored | Scripted)
        .Field("Rain", &SkyDemo::Rain, Stored | Scripted)
        .Field("Snow", &SkyDemo::Snow, Stored | Scripted)
        .Field("passTime", &SkyDemo::passTime, Stored | Scripted)
        .Field("thunderCurve", &SkyDemo::thunderCurve, Stored | Scripted)
        .Field("editorUpdate", &SkyDemo::editorUpdate, Stored | Scripted)
        .Field("go", &SkyDemo::go, Stored | Scripted)
        .Field("directionalColor", &SkyDemo::directionalColor, Scripted)
        .Property("ambient", [](const SkyDemo& sky) { return sky.ambient(); })
        .Property("currentTime", &SkyDemo::currentTime)
        .Property("FogStart", &SkyDemo::FogStart)
        .Property("FogEnd", &SkyDemo::FogEnd)
        .Property("FogHeightStart", &SkyDemo::FogHeightStart)
        .Property("FogHeightEnd", &SkyDemo::FogHeightEnd)
        .Property("FogHeightScale", &SkyDemo::FogHeightScale)
        .Property("DirectionalIntensity", &SkyDemo::DirectionalIntensity)
        .Property("DirectionalScale", &SkyDemo::DirectionalScale)
        .Property("DirectionalPower", &SkyDemo::DirectionalPower)
        .Property("SunColor", &SkyDemo::SunColor)
        .Property("FogColor", &SkyDemo::FogColor)
        .Property("DirectionalColor", &SkyDemo::DirectionalColor)
        .Property("EmissionColor", &SkyDemo::EmissionColor)
        .Property("RainIntensity", &SkyDemo::RainIntensity)
        .Property("SnowIntensity", &SkyDemo::SnowIntensity)
        .Method("UpdateTimeLine", &SkyDemo::UpdateTimeLine)
        .Method("UpdateRainTime", &SkyDemo::UpdateRainTime)
        .Method("UpdateSnowTime", &SkyDemo::UpdateSnowTime)
        .Method("StopRain", &SkyDemo::StopRain)
        .Method("StopSnow", &SkyDemo::StopSnow)
        .Method("Contains", [](SkyDemo&, const Objects& list, Ref<SceneObject> object) {
            return Contains(list, object);
        });
}

bool SkyDemo::Contains(const Objects& list, Ref<SceneObject> object) {
    // An empty reference counts as absent, even from a list that has empty entries.
    return object && std::ranges::find(list, object) != list.end();
}

// Rain wins over snow when both are set. `currentTime` must choose in the same order, or a curve
// would be read at a position meant for another.
const WeatherCurve& SkyDemo::ambient() const {
    if (rainIntensity > 0) return Rain;
    return snowIntensity > 0 ? Snow : DayAndNight;
}

// Weather curves run over intensity and the day's curves over the part of the day gone by: 18
// o'clock without weather reads at 0.75, while rain of 0.4 reads at 0.4.
float SkyDemo::currentTime() const {
    if (rainIntensity > 0) return rainIntensity;
    return snowIntensity > 0 ? snowIntensity : Timeline / HoursPerDay;
}

float SkyDemo::Read(Curve WeatherCurve::* curve, float lowest, float highest) const {
    return Clamp((ambient().*curve).Evaluate(currentTime()), lowest, highest);
}

// Colours, unlike curves, are read at the time of day in both sets and then blended by intensity.
// Rain of 0.25 gives three quarters of the day's colour and a quarter of the rain's. Without
// weather both ends are the same gradient, so the strength has no effect.
Color SkyDemo::Read(ColorGradient WeatherCurve::* gradient) const {
    const float timeOfDay = Timeline / HoursPerDay;
    const float strength = rainIntensity > 0 ? rainIntensity : snowIntensity;
    return Lerp((DayAndNight.*gradient).Evaluate(timeOfDay), (ambient().*gradient).Evaluate(timeOfDay),
                strength);
}

void SkyDemo::OnEnable() {
    for (const Objects* objects : {&RainObjects, &NightObjects, &NightFallObjects, &DayObjects})
        SetAllActive(*objects, false);
    // The duration of 0 makes the refresh include distance fog and sun colour.
    UpdateTimeLine(Timeline, 0);
}

void SkyDemo::OnDisable() {
    // With the applied values forgotten, a `Timeline` other than 0 passes the check for repeats at
    // the next enabling and is applied afresh. The same goes for a repeated intensity that is not
    // 0.
    t_time = 0;
    for (const Precipitation* kind : {&Rainfall, &Snowfall}) {
        this->*kind->appliedIntensity = 0;
        ShaderGlobals::Properties().SetFloat(kind->intensityName, this->*kind->intensity);
    }
}

// The flags, keywords and shader values are global and would otherwise outlive this object.
void SkyDemo::OnDestroy() {
    Rainfall.Publish(false, 0);
    Snowfall.Publish(false, 0);
}

void SkyDemo::UpdateTimeLine(float time, float duration) {
    if (!CanUpdate || time == t_time) return;
    // The hour restarts and is not carried over: 25 becomes 0, not 1.
    Timeline = time >= HoursPerDay ? 0 : time;

    SetAllActive(NightObjects, Timeline > NightHour);
    SetAllActive(NightFallObjects, Timeline > NightfallHour && Timeline < NightHour);
    SetAllActive(DayObjects, Timeline <= NightfallHour);
    if (UpdateLightRotation && sunLight) {
        sunLight->GetTransform().SetRotation(SunRotation(Timeline, sunDirection, moonDirection));
    }
    ApplyMaterials();
    ApplySky();

    // This keeps the argument as it came, because the check above compares arguments. A second
    // call with 24 is skipped although `Timeline` is 0.
    t_time = time;
    RefreshWeather(duration);
}

void SkyDemo::ApplyMaterials() {
    for (const Ref<Material>& material : EmissionMaterial) {
        if (material) material->SetColor("_EmissionColor", EmissionColor());
    }
    for (const TimeLineMaterial& entry : timeLineMaterial) entry.Apply(Timeline);
    Volume.Apply(Timeline);
}

void SkyDemo::ApplySky() {
    // Without the normal sky set, the rainy one is not used either.
    if (!SkyMaterial) return;
    const Ref<Material> sky = (rainIntensity > RainySkyAbove ? RainSkyMaterial : *SkyMaterial).At(Timeline);
    if (sky) Atmosphere::Current().sky = sky;
}

void SkyDemo::RefreshWeather(float duration) {
    if (!CanUpdate) return;
    HeightFog{FogHeightStart(),       FogHeightEnd(),     FogHeightScale(),
              DirectionalIntensity(), DirectionalScale(), DirectionalPower()}
        .Publish();
    // Height fog follows every call, but with any other duration the distance fog,
    // `directionalColor` and the sun's colour stay as they were.
    if (duration != 0) return;
    directionalColor = DirectionalColor();
    PublishDistanceFog(FogStart(), FogEnd(), FogColor(), directionalColor);
    if (sunLight) sunLight->color = SunColor();
}

void SkyDemo::UpdateRainTime(float rain, float duration) {
    // Rain of 1 or more becomes 0, as the hour does at 24, and so ends the rain. Snow is capped at
    // 1 instead and goes on falling.
    Apply(Rainfall, rain >= 1 ? 0 : rain, duration);
}

void SkyDemo::UpdateSnowTime(float snow, float duration) {
    Apply(Snowfall, std::min(snow, 1.0f), duration);
}

void SkyDemo::Apply(const Precipitation& kind, float intensity, float duration) {
    if (!CanUpdate) return;
    // The intensity is stored before anything else, since the choice of curves and the published
    // strength read it from the field.
    this->*kind.intensity = intensity;
    if (intensity == this->*kind.appliedIntensity) return;

    if (intensity >= kind.threshold) {
        Begin(kind);
    } else {
        (this->*kind.stop)();
    }
    // The field is read back because a stop has set it to 0. Rain of 0.05 is below its threshold
    // of 0.1, so 0 is recorded, and a following call with 0 returns early.
    this->*kind.appliedIntensity = this->*kind.intensity;
    RefreshWeather(duration);
}

void SkyDemo::Begin(const Precipitation& kind) {
    ShaderGlobals::Keywords().Set("CLOUD_ON", false);
    // The two keywords exclude each other, so the weather begun last is the one that the shaders
    // draw.
    ShaderGlobals::Keywords().Set(kind.rivalKeyword, false);
    kind.Publish(true, this->*kind.intensity);
    SetAllActive(this->*kind.shown, true);
    SetAllActive(this->*kind.hidden, false);
}

void SkyDemo::Stop(const Precipitation& kind) {
    kind.Publish(false, 0);
    passTime = 0;
    this->*kind.intensity = 0;
    this->*kind.appliedIntensity = 0;

    SetAllActive(this->*kind.shown, false);
    // This is a copy, so the filter leaves the stored list whole for the next time. Objects hidden
    // by the weather come back only if their period is current: at 20 o'clock a day object stays
    // hidden, while one that belongs to no period returns.
    Objects returning = this->*kind.hidden;
    std::erase_if(returning, [this](Ref<SceneObject> object) { return IsOutOfPeriod(object); });
    SetAllActive(returning, true);
}

bool SkyDemo::IsOutOfPeriod(Ref<SceneObject> object) const {
    const bool isDay = Timeline < NightfallHour;
    const bool isNight = Timeline >= NightHour;
    // Being listed under one period that is not current is enough. At 15 o'clock that rules out
    // the day and night objects and lets the nightfall ones through.
    return (!isDay && Contains(DayObjects, object)) || (!isNight && Contains(NightObjects, object)) ||
           ((isDay || isNight) && Contains(NightFallObjects, object));
}

void SkyDemo::StopRain() {
    Stop(Rainfall);
    // The stop has set the rain intensity to 0, so this call, which must come after it, brings
    // back the normal sky without waiting for a time update.
    ApplySky();
}

// The choice of sky depends on rain alone, so it needs no renewal here.
void SkyDemo::StopSnow() {
    Stop(Snowfall);
}

}  // namespace lumora
