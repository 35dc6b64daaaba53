#pragma once

#include "engine/scene/Transform.h"

namespace engine {

/// Lets a bone lag and swing behind its parent, as hair and cloth do, in the late update. It owns the bone's
/// rotation, whose value at creation is the pose at rest.
class SpringBone : public Component {
public:
    static void Describe(TypeBuilder<SpringBone>& type);

    /// While it is off, only the bones with `forceUpdate` swing.
    static inline bool canUpdate = true;

    Ref<Transform> tip;     ///< Below the bone: the end that swings.
    float stiffness = 120;  ///< The pull towards the pose at rest, in units per second squared for each unit.
    float drag = 8;         ///< The rate, per second, at which the swing dies down.
    Vec3 gravity;
    bool forceUpdate = false;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    void Swing(Vec3 pivot, Vec3 restTip, float deltaTime);

    Quat restRotation;
    std::optional<Vec3> tipPosition;  ///< In the world; none when the swing starts anew.
    Vec3 tipVelocity;
};

}  // namespace engine
