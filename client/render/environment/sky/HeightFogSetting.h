#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Fixed fog for a scene without a day cycle. It is written when the component is enabled.
class HeightFogSetting : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HeightFogSetting>& type);

    engine::Color fogColor = engine::Color::White();
    float fogStartDistance = 0;
    float fogEndDistance = 5;
    float fogHeightStart = 0;
    float fogHeightEnd = 5;
    float fogHeightScale = 1;
    float directionalIntensity = 0;
    engine::Color directionalColor{1, 0.75f, 0.5f, 1};
    float directionalScale = 0.5f;
    float directionalPower = 5;

protected:
    void OnEnable() override;
};

}  // namespace lumora
