#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace lumora {

/// What the scripts want to know of an effect, and the switch for its distortion.
class EffectInfo : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EffectInfo>& type);

    float LifeTime = 2;  ///< Seconds. Only scripts read this and the next.
    bool KeepRotateZero = false;

    /// The first call lists the active objects whose renderers distort. True when it found any renderer at
    /// all, distorting or not.
    bool hasDistort();
    /// Shows or hides the listed objects.
    void SetDistortVisible(bool visible);

private:
    std::optional<std::vector<engine::Ref<engine::SceneObject>>> DistortList;
    bool hasCheck = false;
};

}  // namespace lumora
