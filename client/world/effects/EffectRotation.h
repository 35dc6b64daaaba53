#pragma once

#include <optional>

#include "client/world/effects/EffectBehaviourBase.h"
#include "engine/base/Math.h"

namespace lumora {

/// Spins its object about its own axes after a delay, each time from its rotation at the first enable.
class EffectSpin : public EffectBehaviourBase {
public:
    static void Describe(engine::TypeBuilder<EffectSpin>& type);

    float delayTime = 0;

protected:
    void ReturnToStart();

private:
    std::optional<engine::Quat> reverQuate;  ///< Local; none before the first enable.
};

/// Turns already in the frame in which the delay runs out.
class EffectRotateThis : public EffectSpin {
public:
    static void Describe(engine::TypeBuilder<EffectRotateThis>& type);

    float rotationSpeedX = 90;  ///< Degrees per second, as are the next two.
    float rotationSpeedY = 0;
    float rotationSpeedZ = 0;

    void UpdateAnimation(float elapsed);

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
    void TurnFor(float seconds);

    float resetTime = 0;  ///< Seconds of the delay left.
};

/// Turns from the frame after the one in which the delay runs out.
class EffectRotateByVector : public EffectSpin {
public:
    static void Describe(engine::TypeBuilder<EffectRotateByVector>& type);

    engine::Vec3 rotationSpeed;  ///< Degrees per second.

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;

    float passTime = 0;
};

/// Holds a rotation in the world, whatever the parent does. The angles are read at each enable.
class EffectKeepRotate : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EffectKeepRotate>& type);

    float rotationX = 0;
    float rotationY = 0;
    float rotationZ = 0;

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;

    engine::Quat quate;
};

/// Gives its object a random local rotation at each enable.
class EffectRandomRotation : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EffectRandomRotation>& type);

    engine::Vec2 randomX;  ///< The least and the most degrees, as are the next two.
    engine::Vec2 randomY;
    engine::Vec2 randomZ;

protected:
    void OnEnable() override;
};

}  // namespace lumora
