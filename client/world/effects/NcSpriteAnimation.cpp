/*
 * Plays a flip-book by moving a window of one tile's size over the main texture. Enabling works
 * out the window, brings the fields into range, starts the timer and draws the first tile. After
 * that each due update draws `m_curFrame` and then moves it on, while `UpdateAnimation` jumps
 * straight to the tile of a given time. Both paths draw through `_UpdateMaterialUV`, and a sheet
 * that doesn't loop stops through `End`.
 */
#include "client/world/effects/NcSpriteAnimation.h"

#include "client/world/effects/MaterialUniforms.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void NcSpriteAnimation::Describe(TypeBuilder<NcSpriteAnimation>& type) {
    type.Base<NcEffectAniBehaviour>()
        .Field("m_delayTime", &NcSpriteAnimation::m_delayTime, Stored)
        .Field("m_xTile", &NcSpriteAnimation::m_xTile, Stored)
        .Field("m_yTile", &NcSpriteAnimation::m_yTile, Stored)
        .Field("m_fps", &NcSpriteAnimation::m_fps, Stored)
        .Field("m_playMode", &NcSpriteAnimation::m_playMode, Stored)
        .Field("m_startFrame", &NcSpriteAnimation::m_startFrame, Stored)
        .Field("m_frameNum", &NcSpriteAnimation::m_frameNum, Stored)
        .Field("m_isLoop", &NcSpriteAnimation::m_isLoop, Stored);
}

void NcSpriteAnimation::InitAnimation() {
    if (!m_render) m_render = Owner().GetComponent<Renderer>();
    m_lastTime = 0;
    m_frameCount = 0;
    m_delayTime = std::max(m_delayTime, 0.0f);
    m_isEndAnimation = false;
    m_isStartAnimation = static_cast<bool>(m_render);
    // The size of one tile as a share of the sheet: 8 by 8 tiles give 0.125 each way. Counts below
    // 1 are taken as 1 to avoid a division by 0.
    m_scale = 1.0f / Vec2(std::max(m_xTile, 1), std::max(m_yTile, 1));
}

void NcSpriteAnimation::ValidateFrame() {
    // Multiplied as doubles, since the product of two large counts could overflow an int.
    const int tiles = std::max(ToInt(static_cast<double>(m_xTile) * m_yTile), 0);
    m_startFrame = Clamp(m_startFrame, 0, tiles);
    m_curFrame = m_startFrame;
    if (m_frameNum <= 0 || m_frameNum > tiles) m_frameNum = tiles;
}

void NcSpriteAnimation::_UpdateMaterialUV() {
    if (!HasTiles()) return;
    // Wraps a start frame that equals the number of tiles, which `ValidateFrame` lets through: 64
    // of 64 becomes 0. `HasTiles` has ruled out a division by 0.
    m_curFrame %= m_frameNum;
    if (!m_render) return;
    // On an 8 by 8 sheet, frame 10 is column 2 of row 1, so the offset is (0.25, -0.125).
    const Vec2 tile(m_curFrame % m_xTile, -(m_curFrame / m_xTile));
    MaterialUniforms::SetMainTextureWindow(*m_render, m_scale, m_scale * tile);
}

void NcSpriteAnimation::UpdateAnimation(float elapsed) {
    if (!CanPlay() || (m_delayTime != 0 && elapsed < m_delayTime)) return;
    // At 30 frames a second and a delay of 0.5, an elapsed time of 1 gives frame 15.
    int frame = std::max(ToInt((elapsed - m_delayTime) * static_cast<float>(m_fps)), 0);
    if (frame >= m_frameNum && !m_isLoop) {
        End();
        frame = 0;
    }
    m_frameCount = m_curFrame = frame % m_frameNum;
    _UpdateMaterialUV();
}

/// Also forgets the time of the last tile, or the sheet would stand until the timer had got there again.
void NcSpriteAnimation::ResetAnimation() {
    NcEffectAniBehaviour::ResetAnimation();
    m_lastTime = 0;
}

// `ValidateFrame` has to run before the draw: it turns an `m_frameNum` of 0 into the full count,
// without which `HasTiles` would refuse to draw.
void NcSpriteAnimation::OnEnable() {
    InitAnimation();
    ValidateFrame();
    InitAnimationTimer();
    // Until its first step the renderer would show the whole sheet, or the last tile of the show before.
    _UpdateMaterialUV();
}

void NcSpriteAnimation::OnUpdate() {
    if (!CanPlay() || (!m_isStartAnimation && m_isEndAnimation)) return;
    const float time = m_Timer.GetTime();
    // `CanPlay` has made sure that the rate is above 0. A long frame still moves on by a single
    // tile, as `m_lastTime` then takes the current time.
    if (time < m_delayTime || time - m_lastTime < 1 / static_cast<float>(m_fps)) return;
    m_lastTime = time;

    // Drawn before the step, so that a sheet that ends keeps its last tile: with 4 frames from 0
    // it shows 0, 1, 2, 3 and stops, and the next frame is never drawn.
    _UpdateMaterialUV();
    m_curFrame += m_playMode == PLAYMODE::INVERSE ? -1 : 1;
    if (m_curFrame < 0) m_curFrame = m_startFrame;
    if (++m_frameCount < m_frameNum) return;
    m_frameCount = 0;
    if (!m_isLoop) End();
}

void NcSpriteAnimation::End() {
    m_isEndAnimation = true;
    m_isStartAnimation = false;
}

}  // namespace lumora
