/*
 * Turns the touching pairs of its own object's colliders into enter, stay and exit notices. While
 * the listener is enabled, each fixed step collects the current pairs, compares them with those
 * remembered from the step before, and calls a virtual handler for each difference or
 * continuation.
 */
#include "engine/physics/ContactListener.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The trigger flag is part of the identity, so a pair whose flag changes gets an exit and an
// enter. Point and normal are ignored, as they may change while the touch lasts.
template <class ContactType>
bool HasPair(const std::vector<ContactType>& contacts, const ContactType& pair) {
    return std::ranges::any_of(contacts, [&](const ContactType& contact) {
        return contact.ownCollider == pair.ownCollider && contact.collider == pair.collider &&
               contact.isTrigger == pair.isTrigger;
    });
}

}  // namespace

template <class ColliderType, class ContactType>
void BasicContactListener<ColliderType, ContactType>::OnEnable() {
    steps = FrameLoop::Phase(FramePhase::Physics).Subscribe([this] { ReportContacts(); });
}

template <class ColliderType, class ContactType>
void BasicContactListener<ColliderType, ContactType>::OnDisable() {
    steps.Reset();
    // Forgotten pairs get no exit; after enabling again, a lasting touch starts with a new enter.
    contacts.clear();
}

template <class ColliderType, class ContactType>
void BasicContactListener<ColliderType, ContactType>::ReportContacts() {
    std::vector<ContactType> now;
    for (const Ref<ColliderType>& own : Owner().template GetComponents<ColliderType>()) {
        std::ranges::copy(own->Contacts(), std::back_inserter(now));
    }
    // The memory is replaced before any handler runs. The loops use local lists, so a handler that
    // disables the listener, which clears `contacts`, does not disturb them.
    const std::vector<ContactType> before = std::exchange(contacts, now);
    for (const ContactType& contact : before) {
        if (!HasPair(now, contact)) Report(ContactPhase::Exit, contact);
    }
    for (const ContactType& contact : now) {
        Report(HasPair(before, contact) ? ContactPhase::Stay : ContactPhase::Enter, contact);
    }
}

template <class ColliderType, class ContactType>
void BasicContactListener<ColliderType, ContactType>::Report(ContactPhase phase, const ContactType& contact) {
    // An earlier notice of this step may have put an end to the listener.
    if (!IsActiveAndEnabled()) return;
    Guarded([&] {
        if (contact.isTrigger) {
            OnTrigger(phase, contact.collider);
        } else {
            OnCollision(phase, contact);
        }
    });
}

template class BasicContactListener<Collider, Collision>;
template class BasicContactListener<Collider2D, Collision2D>;

}  // namespace engine
