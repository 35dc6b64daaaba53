#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace lumora {

/// Jerks its object to random points around its local position and back. Shakes add up: each one that is
/// running moves the object and counts `time` down once a frame.
class CameraShake : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraShake>& type);

    float time = 0;    ///< Seconds left.
    float deltaX = 0;  ///< The whole width of the shake along that axis, as are the next two.
    float deltaY = 0;
    float deltaZ = 0;
    float frameSpeed = 0;  ///< The share of the way that is moved in a frame.
    bool isShake = false;  ///< For the scripts to set. It is cleared when a shake ends.
    bool isStart = false;  ///< On the way back to rest.

    void StartShake(float seconds, float widthX, float widthY, float widthZ, float sharePerFrame);
    /// Puts the object at rest. A shake with time left still goes on.
    void StopShake();

protected:
    void OnDestroy() override;

private:
    engine::Routine Shake();
    void Step();
    void UpdateShake();

    engine::RoutineHandle shakeRoutine;
    std::optional<engine::Vec3> positionShot;  ///< The place of rest; none before the first shake.
    engine::Vec3 rangePos;
};

}  // namespace lumora
