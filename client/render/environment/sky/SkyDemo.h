#pragma once

#include <optional>
#include <vector>

#include "client/render/environment/sky/DayPeriods.h"
#include "client/render/environment/sky/WeatherCurve.h"
#include "engine/pipeline/Light.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

/// Sets an outdoor scene's look for an hour of the day and a strength of rain or snow: which objects show,
/// the sun, the sky, the fog and the shaders' globals. It keeps no time of its own; callers push the hour and
/// the weather in.
///
/// A `duration` other than 0 says that the caller blends the distance fog and the colours itself, so they are
/// left alone. A call with the value that was last applied does nothing.
class SkyDemo : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    static void Describe(engine::TypeBuilder<SkyDemo>& type);

    static inline bool rainOn = false;
    static inline bool snowOn = false;

    static bool Contains(const Objects& list, engine::Ref<engine::SceneObject> object);

    bool CanUpdate = true;
    float Timeline = 0;  ///< The hour, from 0 up to 24.
    float rainIntensity = 0;
    float snowIntensity = 0;

    engine::Ref<engine::Light> sunLight;
    bool UpdateLightRotation = false;
    float sunDirection = 0;   ///< The sun's yaw.
    float moonDirection = 0;  ///< Pitch that is added at night.

    Objects DayObjects;
    Objects NightFallObjects;
    Objects NightObjects;
    Objects RainObjects;
    Objects SnowObjects;
    Objects RainCloseObjects;  ///< Hidden while it rains.
    Objects SnowCloseObjects;

    std::vector<engine::Ref<engine::Material>> EmissionMaterial;
    engine::Color emissionColor;  ///< Their glow at night.
    std::vector<TimeLineMaterial> timeLineMaterial;
    VolumeRender Volume;
    std::optional<lumora::SkyMaterial> SkyMaterial;  ///< Without it the sky is left alone, in rain too.
    lumora::SkyMaterial RainSkyMaterial;

    WeatherCurve DayAndNight;  ///< Over the day.
    WeatherCurve Rain;         ///< Curves over the rain's strength, gradients over the day.
    WeatherCurve Snow;

    // What was last applied.
    float t_time = -1;
    float t_rainIntensity = 0;
    float t_snowIntensity = 0;
    engine::Color directionalColor = engine::Color::Clear();

    // Scenes and their animations carry these; nothing here reads them.
    float passTime = 0;
    float thunderCurve = 0;
    bool editorUpdate = true;
    engine::Ref<engine::SceneObject> go;

    /// 24 and above mean hour 0.
    void UpdateTimeLine(float time, float duration);
    /// It rains from 0.1 up to but without 1; anything else stops it.
    void UpdateRainTime(float rain, float duration);
    /// It snows from 0.001 on; above 1 counts as 1.
    void UpdateSnowTime(float snow, float duration);
    void StopRain();
    void StopSnow();

    /// The curves in use, and where they are read.
    const WeatherCurve& ambient() const;
    float currentTime() const;

    float FogStart() const { return Read(&WeatherCurve::FogStart, 0, 200); }
    float FogEnd() const { return Read(&WeatherCurve::FogEnd, 0, 10000); }
    float FogHeightStart() const { return Read(&WeatherCurve::HeightStart, -200, 2000); }
    float FogHeightEnd() const { return Read(&WeatherCurve::HeightEnd, -1000, 10000); }
    float FogHeightScale() const { return Read(&WeatherCurve::HeightfogScale, 0, 100); }
    float DirectionalIntensity() const { return Read(&WeatherCurve::DirectionalIntensity, -10, 10); }
    float DirectionalScale() const { return Read(&WeatherCurve::DirectionalScale, 0, 10); }
    float DirectionalPower() const { return Read(&WeatherCurve::DirectionalPower, 0, 100); }
    engine::Color SunColor() const { return Read(&WeatherCurve::SunColor); }
    engine::Color FogColor() const { return Read(&WeatherCurve::FogColor); }
    engine::Color DirectionalColor() const { return Read(&WeatherCurve::DirectionalColor); }
    engine::Color EmissionColor() const {
        return Timeline > NightHour ? emissionColor : engine::Color::Black();
    }
    float RainIntensity() const { return engine::Clamp01(rainIntensity); }
    float SnowIntensity() const { return engine::Clamp01(snowIntensity); }

protected:
    void OnEnable() override;
    void OnStart() override { directionalColor = DirectionalColor(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// What rain and snow differ in.
    struct Precipitation;
    static const Precipitation Rainfall;
    static const Precipitation Snowfall;

    float Read(engine::Curve WeatherCurve::* curve, float lowest, float highest) const;
    engine::Color Read(engine::ColorGradient WeatherCurve::* gradient) const;

    void ApplyMaterials();
    void ApplySky();
    void RefreshWeather(float duration);
    void Apply(const Precipitation& kind, float intensity, float duration);
    void Begin(const Precipitation& kind);
    void Stop(const Precipitation& kind);
    bool IsOutOfPeriod(engine::Ref<engine::SceneObject> object) const;
};

}  // namespace lumora
