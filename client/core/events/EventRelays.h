#pragma once

#include "engine/reflect/Value.h"
#include "engine/scene/Component.h"

// Components that pass the engine's notices on to the event table. A notice arrives as a message by method
// name.

namespace lumora {

/// Raises `AnimationMessage` for the clip events that name its method.
class EventAnimation : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EventAnimation>& type);

    void AnimationMessage(const engine::Value& animationEvent);
};

/// Raises the collision and trigger events of 3D physics, with the collision or the other collider, and its
/// own object.
class EventCollision : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EventCollision>& type);
};

/// The same for 2D physics.
class EventCollision2D : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EventCollision2D>& type);
};

}  // namespace lumora
