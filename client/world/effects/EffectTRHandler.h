#pragma once

#include "engine/particles/TrailRenderer.h"

namespace lumora {

/// Keeps an effect that is shown again from drawing trails in its first frame.
class EffectTRHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EffectTRHandler>& type);

    std::vector<engine::Ref<engine::TrailRenderer>> trailList;
    std::vector<float> timeList;  ///< The time of the trail at the same index.

    /// Gives the trails the time 0, or their own again, as far as both lists go. Always true.
    bool resetTrailTime(bool isStop);

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;

    int nextRevert = 0;  ///< Frames until the times are given back.
};

}  // namespace lumora
