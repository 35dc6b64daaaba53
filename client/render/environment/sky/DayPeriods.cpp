/*
 * Maps an hour to what belongs to it: the rotation of the sun or moon, a material, or a volume
 * profile. No state is kept between calls, so the caller passes the hour each time. The records
 * with a target write to it only if both the target and the entry for that period are set.
 */
#include "client/render/environment/sky/DayPeriods.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float SunriseHour = 6;

template <class Record>
void DescribeMaterials(TypeBuilder<Record>& type) {
    type.Field("dayMaterial", &Record::dayMaterial, Stored | Scripted)
        .Field("nightfallMaterial", &Record::nightfallMaterial, Stored | Scripted)
        .Field("nightMaterial", &Record::nightMaterial, Stored | Scripted);
}

}  // namespace

Quat SunRotation(float hour, float yaw, float moonPitch) {
    // The sun sets where it rose, and so does the moon.
    const bool isSinking = (hour >= 0 && hour < SunriseHour) || (hour >= NightfallHour && hour < NightHour);
    const float rising = isSinking ? HoursPerDay - hour : hour;
    // A day is one full turn: 6 gives a pitch of 0, 12 gives 90, and 15, mirrored to 9, gives 45.
    const Quat sun = FromEuler({rising * 360 / HoursPerDay - 90, yaw, 0});
    // The test uses the mirrored hour, so 3 (now 21) and 0 (now 24) get the moon's turn too, while
    // exactly 18 does not. Multiplying on the right turns about the sun's own axis.
    return rising > NightHour && rising <= HoursPerDay ? sun * FromEuler({moonPitch, 0, 0}) : sun;
}

void SkyMaterial::Describe(TypeBuilder<SkyMaterial>& type) {
    DescribeMaterials(type);
}

void TimeLineMaterial::Describe(TypeBuilder<TimeLineMaterial>& type) {
    DescribeMaterials(type.Field("renderer", &TimeLineMaterial::renderer, Stored | Scripted));
}

void TimeLineMaterial::Apply(float hour) const {
    if (renderer && At(hour)) renderer->SetSharedMaterial(At(hour));
}

void VolumeRender::Describe(TypeBuilder<VolumeRender>& type) {
    type.Field("volume", &VolumeRender::volume, Stored | Scripted)
        .Field("dayProfile", &VolumeRender::dayProfile, Stored | Scripted)
        .Field("nightfallProfile", &VolumeRender::nightfallProfile, Stored | Scripted)
        .Field("nightProfile", &VolumeRender::nightProfile, Stored | Scripted);
}

void VolumeRender::Apply(float hour) const {
    const Ref<VolumeProfile> profile = OfPeriod(hour, dayProfile, nightfallProfile, nightProfile);
    if (volume && profile) volume->sharedProfile = profile;
}

}  // namespace lumora
