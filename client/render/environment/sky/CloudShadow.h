#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Has the scene's shaders draw the shadows of clouds while it is enabled. The state is global: of several,
/// the one enabled last wins. The shaders give the parameters their meaning.
class CloudShadow : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CloudShadow>& type);

    static inline bool ShowCloud = false;

    engine::Ref<engine::Texture> CloudTexture;
    engine::Vec4 CloudParams{0.1f, -1, -0.0065f, 0.005f};
    engine::Vec4 CloudAnimParams{4, 4, 10, 1};

    bool IsAnim() const { return isAnim; }
    /// Also switches the keywords, whether or not the component is enabled.
    void SetIsAnim(bool animated);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetKeywords(bool on) const;

    bool isAnim = false;
};

}  // namespace lumora
