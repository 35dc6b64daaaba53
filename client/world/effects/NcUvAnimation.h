#pragma once

#include "client/world/effects/NcEffectBehaviour.h"

namespace lumora {

/// Scrolls the renderer's main texture after a delay. Without such a texture it disables itself.
class NcUvAnimation : public NcEffectAniBehaviour {
public:
    static void Describe(engine::TypeBuilder<NcUvAnimation>& type);

    float m_fScrollSpeedX = 1;  ///< Texture widths per second; the next in heights.
    float m_fScrollSpeedY = 0;
    float m_fTilingX = 1;
    float m_fTilingY = 1;
    float m_fOffsetX = 0;
    float m_fOffsetY = 0;
    float delay = 0;

    void UpdateAnimation(float elapsed) override;
    void ResetAnimation() override;
    void OnUpdateEffectSpeed(float factor) override;
    void OnUpdateToolData() override { m_OriginalOffset = {m_fOffsetX, m_fOffsetY}; }

protected:
    void OnCreate() override { OnUpdateToolData(); }
    void OnEnable() override;

private:
    void OnUpdate() override;
    bool HasTexture() const;
    void StartScrolling();

    engine::Vec2 m_OriginalOffset;
    float m_delay = 0;  ///< Seconds left.
    bool m_canUpdate = false;
};

}  // namespace lumora
