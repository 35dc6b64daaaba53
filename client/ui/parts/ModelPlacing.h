#pragma once

#include "engine/scene/Transform.h"

namespace lumora {

/// Places a model that is shown on a screen.
class UIModelRoot : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIModelRoot>& type);

    engine::Vec3 Offset;
    float offsetScale = 1;
    engine::Vec3 angle{0, 180, 0};

    /// The offset and the scale add up with each call; the angle is set.
    void UpdateContent();
};

/// Keeps its object turned the opposite way to `target`, about the upright axis.
class FollowRotation : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FollowRotation>& type);

    engine::Ref<engine::Transform> target;

private:
    void OnLateUpdate() override;
};

}  // namespace lumora
