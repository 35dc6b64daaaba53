#include "client/core/events/EventRelays.h"

#include "client/core/events/EventManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {
namespace {

struct ContactEvents {
    EventName enter, stay, exit;
};

void Relay(const engine::Component& relay, engine::ContactPhase phase, const ContactEvents& events,
           const engine::Value& notice) {
    using enum engine::ContactPhase;
    const EventName id = phase == Enter ? events.enter : (phase == Stay ? events.stay : events.exit);
    EventManager::Instance().DispatchEvent(id, notice, relay.Owner());
}

}  // namespace

void EventAnimation::Describe(engine::TypeBuilder<EventAnimation>& type) {
    type.Method("AnimationMessage", &EventAnimation::AnimationMessage);
}

void EventAnimation::AnimationMessage(const engine::Value& animationEvent) {
    EventManager::Instance().DispatchEvent(EventName::AnimationMessage, animationEvent);
}

void EventCollision::OnCollision(engine::ContactPhase phase, const engine::Collision& collision) {
    using enum EventName;
    Relay(*this, phase, {CollisionEnter, CollisionStay, CollisionExit}, engine::ToValue(collision));
}

void EventCollision::OnTrigger(engine::ContactPhase phase, engine::Ref<engine::Collider> other) {
    using enum EventName;
    Relay(*this, phase, {TriggerEnter, TriggerStay, TriggerExit}, engine::ToValue(other));
}

void EventCollision2D::OnCollision(engine::ContactPhase phase, const engine::Collision2D& collision) {
    using enum EventName;
    Relay(*this, phase, {CollisionEnter2D, CollisionStay2D, CollisionExit2D}, engine::ToValue(collision));
}

void EventCollision2D::OnTrigger(engine::ContactPhase phase, engine::Ref<engine::Collider2D> other) {
    using enum EventName;
    Relay(*this, phase, {TriggerEnter2D, TriggerStay2D, TriggerExit2D}, engine::ToValue(other));
}

}  // namespace lumora
