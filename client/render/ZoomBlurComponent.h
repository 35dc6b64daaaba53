#pragma once

#include "client/render/ScreenOverrides.h"

namespace lumora {

/// Plays one zoom-blur pulse at a time on a volume's own profile, which must have the override.
class ZoomBlurComponent : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ZoomBlurComponent>& type);

    float time = 0;                      ///< The seconds that the pulse has left.
    float focusPower = 0;                ///< The peak, and then the falling strength.
    engine::Ref<engine::Volume> volume;  ///< That of the own object, when none is set at enabling.

    /// Throws without a volume.
    void StartZoom(float seconds, float peak);

protected:
    void OnEnable() override;
    void OnDestroy() override { EndBlur(); }

private:
    engine::Routine Pulse();
    void EndBlur();

    engine::Ref<ZoomBlur> thisBloom;
    engine::RoutineHandle routine;
};

}  // namespace lumora
