#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A distant light that shines along its object's z axis. Only the main light lights the scene.
class Light : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    /// The atmosphere's sun while it is enabled, else the strongest enabled light, else none.
    static Ref<Light> Main();

    Color color = Color::White();
    float intensity = 1;
    bool castsShadows = true;
    float shadowStrength = 1;  ///< How much of the light a shadow takes away, from 0 to 1.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
