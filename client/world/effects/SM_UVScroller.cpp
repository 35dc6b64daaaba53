/*
 * Moves a material's main texture by offsets that grow with game time. `OnStart` picks the
 * material that `OnUpdate` then moves, and each enable sets the offsets back to 0.
 */
#include "client/world/effects/SM_UVScroller.h"

#include "engine/base/Error.h"
#include "engine/pipeline/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

void SM_UVScroller::Describe(TypeBuilder<SM_UVScroller>& type) {
    type.Field("speedX", &SM_UVScroller::speedX, Stored)
        .Field("speedY", &SM_UVScroller::speedY, Stored)
        .Field("targetMaterialSlot", &SM_UVScroller::targetMaterialSlot, Stored);
}

void SM_UVScroller::OnEnable() {
    timeWentX = 0;
    timeWentY = 0;
}

void SM_UVScroller::OnStart() {
    Renderer* renderer = Owner().FindComponent<Renderer>();
    // Checked before the renderer makes its copies, so that the slot is a valid index.
    if (!renderer || targetMaterialSlot < 0 || targetMaterialSlot >= std::ssize(renderer->sharedMaterials)) {
        throw Error("{} has no material in slot {} to scroll", Owner().Path(), targetMaterialSlot);
    }
    // Scrolling the shared material instead would move the texture on every renderer that uses it.
    m_material = renderer->OwnMaterials()[targetMaterialSlot];
}

void SM_UVScroller::OnUpdate() {
    // Added up step by step, so a change of speed alters the pace without a jump: 0.5 over 0.02
    // seconds adds 0.01.
    timeWentX += speedX * Time::Delta();
    timeWentY += speedY * Time::Delta();
    if (m_material) m_material->SetTextureOffset("_MainTex", {timeWentX, timeWentY});
}

}  // namespace lumora
