#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

/// A component that hears, after every fixed step, what the colliders of its own object touch. Contacts are
/// looked for only around listeners, so the rest of the scene costs nothing. An exit is also reported when
/// either collider is disabled or destroyed; it then carries the last contact that was seen.
template <class ColliderType, class ContactType>
class BasicContactListener : public Component {
protected:
    virtual void OnCollision(ContactPhase /*phase*/, const ContactType& /*collision*/) {}
    virtual void OnTrigger(ContactPhase /*phase*/, Ref<ColliderType> /*other*/) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void ReportContacts();
    void Report(ContactPhase phase, const ContactType& contact);

    Subscription steps;
    std::vector<ContactType> contacts;
};

using ContactListener = BasicContactListener<Collider, Collision>;
using ContactListener2D = BasicContactListener<Collider2D, Collision2D>;

extern template class BasicContactListener<Collider, Collision>;
extern template class BasicContactListener<Collider2D, Collision2D>;

}  // namespace engine
