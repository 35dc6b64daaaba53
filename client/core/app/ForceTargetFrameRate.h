#pragma once

#include "engine/scene/Component.h"

namespace lumora {

/// Slows the game down to `targetFrameRate` by sleeping at the end of each frame. It never catches up on
/// frames that came late.
class ForceTargetFrameRate : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ForceTargetFrameRate>& type);

    float targetFrameRate = 60;  ///< 0 or less does not sleep.

protected:
    void OnStart() override;

private:
    engine::Routine Pace();
    void SleepUntilDue();

    double currentFrameTime = 0;  ///< The real time at which this frame is due to end.
};

}  // namespace lumora
