#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Fades in the raw image that shows a model, each time that it is enabled.
class UIModelRTTool : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIModelRTTool>& type);

    engine::Color m_color = engine::Color::White();

    /// Also cancels the object's other tweens. Does nothing without a raw image.
    void PlayAlphaTween();

protected:
    void OnEnable() override { PlayAlphaTween(); }
};

}  // namespace lumora
