/*
 * Scrolls a texture by setting its tiling and offset on the renderer. Enabling shows the start
 * position and counts down the delay; when that has run out, `StartScrolling` starts the timer,
 * and each update places the texture by the timer's reading.
 */
#include "client/world/effects/NcUvAnimation.h"

#include "client/world/effects/MaterialUniforms.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void NcUvAnimation::Describe(TypeBuilder<NcUvAnimation>& type) {
    type.Base<NcEffectAniBehaviour>()
        .Field("m_fScrollSpeedX", &NcUvAnimation::m_fScrollSpeedX, Stored)
        .Field("m_fScrollSpeedY", &NcUvAnimation::m_fScrollSpeedY, Stored)
        .Field("m_fTilingX", &NcUvAnimation::m_fTilingX, Stored)
        .Field("m_fTilingY", &NcUvAnimation::m_fTilingY, Stored)
        .Field("m_fOffsetX", &NcUvAnimation::m_fOffsetX, Stored)
        .Field("m_fOffsetY", &NcUvAnimation::m_fOffsetY, Stored)
        .Field("delay", &NcUvAnimation::delay, Stored);
}

void NcUvAnimation::UpdateAnimation(float elapsed) {
    if (!m_render) return;
    // Worked out from the start rather than added up, so frame length doesn't matter: offset 0.1
    // and speed 0.5 give 1.1 after 2 seconds. New offset fields count here only after
    // `OnUpdateToolData`.
    const Vec2 offset = m_OriginalOffset + Vec2(m_fScrollSpeedX, m_fScrollSpeedY) * elapsed;
    MaterialUniforms::SetMainTextureWindow(*m_render, {m_fTilingX, m_fTilingY}, offset);
}

void NcUvAnimation::ResetAnimation() {
    if (IsEnabled()) NcEffectAniBehaviour::ResetAnimation();
}

// Works on the current speeds, so calls multiply: 2 and then 3 make it 6 times as fast. The delay
// stays as it is.
void NcUvAnimation::OnUpdateEffectSpeed(float factor) {
    m_fScrollSpeedX *= factor;
    m_fScrollSpeedY *= factor;
}

void NcUvAnimation::OnEnable() {
    // Counts down a copy, so that `delay` is still whole at the next enable.
    m_delay = delay;
    m_canUpdate = false;
    m_render = Owner().GetComponent<Renderer>();
    // This also covers a missing renderer, so `m_render` can be used below.
    if (!HasTexture()) return SetEnabled(false);
    // Set before the delay is over, so that the texture waits with its own tiling and offset.
    MaterialUniforms::SetMainTextureWindow(*m_render, {m_fTilingX, m_fTilingY}, {m_fOffsetX, m_fOffsetY});
    if (m_delay <= 0) StartScrolling();
}

void NcUvAnimation::OnUpdate() {
    m_delay = std::max(m_delay - GetEngineDeltaTime(), 0.0f);
    if (m_delay > 0 || !HasTexture()) return;
    // Just once for each enable; starting the timer every frame would hold the texture at its
    // start.
    if (!m_canUpdate) StartScrolling();
    UpdateAnimation(m_Timer.GetTime());
}

bool NcUvAnimation::HasTexture() const {
    const Ref<Material> material = m_render ? m_render->SharedMaterial() : nullptr;
    return material && material->MainTexture();
}

void NcUvAnimation::StartScrolling() {
    m_canUpdate = true;
    InitAnimationTimer();
}

}  // namespace lumora
