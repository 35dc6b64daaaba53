#pragma once

#include "client/world/effects/NcEffectBehaviour.h"

namespace lumora {

/// A flip-book: steps through the tiles of the renderer's main texture, at most one a frame. Tile 0 is at the
/// bottom left, and each further row lies one lower on the repeating texture. A frame rate or a tile count of
/// 0 or less leaves the sheet still.
class NcSpriteAnimation : public NcEffectAniBehaviour {
public:
    enum class PLAYMODE { DEFAULT, INVERSE };

    static void Describe(engine::TypeBuilder<NcSpriteAnimation>& type);

    float m_delayTime = 0;
    int m_xTile = 8;
    int m_yTile = 8;
    int m_fps = 30;
    PLAYMODE m_playMode =
        PLAYMODE::DEFAULT;  ///< The inverse counts down from the start frame, over and over.
    int m_startFrame = 0;
    int m_frameNum = 0;  ///< How many tiles are used; 0 for all.
    bool m_isLoop = true;

    void InitAnimation();
    /// Brings the start frame and the number of frames within the sheet, and goes to the start frame.
    void ValidateFrame();
    /// Shows the current frame.
    void _UpdateMaterialUV();
    void UpdateAnimation(float elapsed) override;
    void ResetAnimation() override;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
    bool HasTiles() const { return m_xTile > 0 && m_yTile > 0 && m_frameNum > 0; }
    bool CanPlay() const { return HasTiles() && m_fps > 0; }
    void End();

    int m_curFrame = 0;
    int m_frameCount = 0;  ///< Tiles shown in this round.
    float m_lastTime = 0;  ///< Of the timer, at the last tile.
    engine::Vec2 m_scale;
};

}  // namespace lumora
