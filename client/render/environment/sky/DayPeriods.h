#pragma once

#include "engine/pipeline/Renderer.h"
#include "engine/pipeline/Volume.h"

namespace lumora {

inline constexpr float HoursPerDay = 24;
inline constexpr float NightfallHour = 12;
inline constexpr float NightHour = 18;

/// Picks by the hour: day up to and with noon, night from 18 on, and nightfall between them.
template <class T>
const T& OfPeriod(float hour, const T& day, const T& nightfall, const T& night) {
    if (hour <= NightfallHour) return day;
    return hour < NightHour ? nightfall : night;
}

/// How the sun light is turned at an hour. `yaw` is its bearing; at night `moonPitch` turns it on into the
/// moon.
engine::Quat SunRotation(float hour, float yaw, float moonPitch);

/// A material for each period of the day. Where one is missing, what was in use stays.
struct SkyMaterial {
    static void Describe(engine::TypeBuilder<SkyMaterial>& type);

    engine::Ref<engine::Material> dayMaterial;
    engine::Ref<engine::Material> nightfallMaterial;
    engine::Ref<engine::Material> nightMaterial;

    engine::Ref<engine::Material> At(float hour) const {
        return OfPeriod(hour, dayMaterial, nightfallMaterial, nightMaterial);
    }
};

struct TimeLineMaterial : SkyMaterial {
    static void Describe(engine::TypeBuilder<TimeLineMaterial>& type);

    engine::Ref<engine::Renderer> renderer;

    void Apply(float hour) const;
};

struct VolumeRender {
    static void Describe(engine::TypeBuilder<VolumeRender>& type);

    engine::Ref<engine::Volume> volume;
    engine::Ref<engine::VolumeProfile> dayProfile;
    engine::Ref<engine::VolumeProfile> nightfallProfile;
    engine::Ref<engine::VolumeProfile> nightProfile;

    void Apply(float hour) const;
};

}  // namespace lumora
