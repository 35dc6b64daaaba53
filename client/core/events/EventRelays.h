#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/reflect/Value.h"

// Components that pass the engine's notices on to the event table.

namespace lumora {

/// Raises `AnimationMessage` for the clip events that name its method.
class EventAnimation : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EventAnimation>& type);

    void AnimationMessage(const engine::Value& animationEvent);
};

/// Raises the collision and trigger events of 3D physics, with the collision or the other collider, and its
/// own object.
class EventCollision : public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<EventCollision>&) {}

protected:
    void OnCollision(engine::ContactPhase phase, const engine::Collision& collision) override;
    void OnTrigger(engine::ContactPhase phase, engine::Ref<engine::Collider> other) override;
};

/// The same for 2D physics.
class EventCollision2D : public engine::ContactListener2D {
public:
    static void Describe(engine::TypeBuilder<EventCollision2D>&) {}

protected:
    void OnCollision(engine::ContactPhase phase, const engine::Collision2D& collision) override;
    void OnTrigger(engine::ContactPhase phase, engine::Ref<engine::Collider2D> other) override;
};

}  // namespace lumora
