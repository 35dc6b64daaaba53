#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Scrolls the main texture of one of the renderer's materials, of which it makes the renderer own copies.
/// It goes on from where it was when it is shown again.
class SM_UVScroller : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SM_UVScroller>& type);

    float speedX = 0;  ///< Texture widths per second; the next in heights.
    float speedY = 0;
    int targetMaterialSlot = 0;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    engine::Ref<engine::Material> m_material;
    float timeWentX = 0;
    float timeWentY = 0;
};

}  // namespace lumora
