#pragma once

#include "client/render/ScreenOverrides.h"

namespace lumora {

/// Plays one ripple at a time on a volume's own profile.
class WaterWaveEffectComponent : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WaterWaveEffectComponent>& type);

    engine::Ref<engine::Volume> Volume;  ///< That of the own object, when none is set at enabling.
    float waveStartTime = 0;             ///< The seconds that the ripple has left.

    /// `x` and `y` run from 0 to 1 across the screen. Throws without a volume.
    void StartPlayWaterEffect(float x, float y, float time, float distanceFactor, float timeFactor,
                              float totalFactor, float waveWidth, float waveSpeed, int downSample);

protected:
    void OnEnable() override;
    void OnDestroy() override { EndRipple(); }

private:
    engine::Routine CountDown();
    void EndRipple();

    engine::Ref<WaterWave> waterWave;
    engine::RoutineHandle routine;
};

}  // namespace lumora
