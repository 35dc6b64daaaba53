#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Scrolls the main texture of one of the renderer's materials, of which it makes the renderer own copies.
/// It starts again from no offset each time it is shown, as the other effect timers do.
class SM_UVScroller : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SM_UVScroller>& type);

    float speedX = 0;  ///< Texture widths per second; the next in heights.
    float speedY = 0;
    int targetMaterialSlot = 0;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void OnUpdate() override;

    engine::Ref<engine::Material> m_material;
    float timeWentX = 0;
    float timeWentY = 0;
};

}  // namespace lumora
