#pragma once

#include <optional>

#include "client/world/effects/EffectBehaviourBase.h"
#include "engine/base/Math.h"

namespace lumora {

/// Moves its object in a straight line after a delay, each time from where it stood at the first enable.
class EffectMoveThis : public EffectBehaviourBase {
public:
    static void Describe(engine::TypeBuilder<EffectMoveThis>& type);

    float translationSpeedX = 0;  ///< Units per second, as are the next two.
    float translationSpeedY = 1;
    float translationSpeedZ = 0;
    bool local = true;  ///< Along the object's own axes, or else the world's.
    float delay = 0;
    float moveDis = 0;  ///< The distance after which it stops; 0 for none.

    /// One frame's move.
    void DelayToMove();
    void UpdateAnimation(float elapsed);

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
    engine::Vec3 Velocity() const { return {translationSpeedX, translationSpeedY, translationSpeedZ}; }
    void Translate(engine::Vec3 offset);
    void ReturnToStart();

    std::optional<engine::Vec3> reverPos;  ///< Local; none before the first enable.
    engine::Vec3 Origion;                  ///< Spelled so; where in the world the move began.
    bool isActive = false;
    float resetTime = 0;  ///< Seconds of the delay left.
    float sqrtMoveDis = 0;
};

}  // namespace lumora
