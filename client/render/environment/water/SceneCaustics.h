#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Has the scene's shaders draw the play of light under water while it is enabled. The state is global, and
/// the shaders give the parameters their meaning.
class SceneCaustics : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneCaustics>& type);

    static inline bool ShowCaustics = false;

    engine::Ref<engine::Texture> CausticsTexture;
    engine::Ref<engine::Texture> CausticsDistortionTexture;
    engine::Vec4 CausticsParams1{1, 0.1f, 0.1f, 0.1f};
    engine::Vec4 CausticsParams2{1, 1, 1, 5};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lumora
