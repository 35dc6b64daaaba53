#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Ref.h"

namespace engine {

class Collider;
class Collider2D;

/// Two colliders that touch, as the first of them sees it.
template <class ColliderType, class Point>
struct Contact {
    Ref<ColliderType> ownCollider;
    Ref<ColliderType> collider;  ///< The other one.
    Point point;                 ///< On the other collider, in the world.
    Point normal;                ///< Away from the other collider.
    bool isTrigger = false;      ///< Either of the two is a trigger.
};

using Collision = Contact<Collider, Vec3>;
using Collision2D = Contact<Collider2D, Vec2>;

}  // namespace engine
