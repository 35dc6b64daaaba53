#include "client/core/events/EventRelays.h"

#include "client/core/events/EventManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {
namespace {

template <EventName Id>
void Relay(engine::Component& relay, const engine::Value& notice) {
    EventManager::Instance().DispatchEvent(Id, notice, relay.Owner());
}

}  // namespace

void EventAnimation::Describe(engine::TypeBuilder<EventAnimation>& type) {
    type.Method("AnimationMessage", &EventAnimation::AnimationMessage);
}

void EventAnimation::AnimationMessage(const engine::Value& animationEvent) {
    EventManager::Instance().DispatchEvent(EventName::AnimationMessage, animationEvent);
}

void EventCollision::Describe(engine::TypeBuilder<EventCollision>& type) {
    type.Message("OnCollisionEnter", &Relay<EventName::CollisionEnter>)
        .Message("OnCollisionExit", &Relay<EventName::CollisionExit>)
        .Message("OnCollisionStay", &Relay<EventName::CollisionStay>)
        .Message("OnTriggerEnter", &Relay<EventName::TriggerEnter>)
        .Message("OnTriggerExit", &Relay<EventName::TriggerExit>)
        .Message("OnTriggerStay", &Relay<EventName::TriggerStay>);
}

void EventCollision2D::Describe(engine::TypeBuilder<EventCollision2D>& type) {
    type.Message("OnCollisionEnter2D", &Relay<EventName::CollisionEnter2D>)
        .Message("OnCollisionExit2D", &Relay<EventName::CollisionExit2D>)
        .Message("OnCollisionStay2D", &Relay<EventName::CollisionStay2D>)
        .Message("OnTriggerEnter2D", &Relay<EventName::TriggerEnter2D>)
        .Message("OnTriggerExit2D", &Relay<EventName::TriggerExit2D>)
        .Message("OnTriggerStay2D", &Relay<EventName::TriggerStay2D>);
}

}  // namespace lumora
