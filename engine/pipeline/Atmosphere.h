#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/pipeline/Light.h"

namespace engine {

/// The sky, the ambient light and the fog that all cameras see.
struct Atmosphere {
    static void Describe(TypeBuilder<Atmosphere>& type);

    /// The one in use. Changes show from the next camera on.
    static Atmosphere& Current();

    Ref<Material> sky;  ///< See docs/rendering.md for what its shader is given.
    Ref<Light> sun;
    /// The light that reaches surfaces facing up, and those facing down.
    Color ambientSky{0.42f, 0.46f, 0.54f, 1};
    Color ambientGround{0.26f, 0.24f, 0.22f, 1};

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    /// The fog thickens evenly between these distances from the camera.
    float fogStart = 0;
    float fogEnd = 300;

    std::vector<Ref<Texture>> lightmaps;
};

/// Gives a scene its atmosphere: makes its own values the current ones when it is enabled, and brings the
/// defaults back when it is disabled, unless another has taken over. Put it before the components that
/// change the atmosphere as they are enabled.
class SceneAtmosphere : public Component, public Atmosphere {
public:
    static void Describe(TypeBuilder<SceneAtmosphere>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
