/*
 * Registers the physics types with the reflection system under the names given here. The graphics
 * types are registered first, then the 3D colliders with the ray casts, then the 2D colliders. The
 * two contact types share one template that describes their fields.
 */
#include "engine/physics/Types.h"

#include "engine/graphics/Types.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

template <class ContactType>
void DescribeContact(TypeBuilder<ContactType>& type) {
    // `isTrigger` is not among the described fields. A listener uses it to choose the handler, and
    // the trigger handler receives just the other collider.
    type.Field("ownCollider", &ContactType::ownCollider, Scripted)
        .Field("collider", &ContactType::collider, Scripted)
        .Field("point", &ContactType::point, Scripted)
        .Field("normal", &ContactType::normal, Scripted);
}

}  // namespace

void RegisterPhysicsTypes() {
    // Callers need no separate call for the graphics types.
    RegisterGraphicsTypes();
    RegisterType<Collider>("Engine.Collider");
    RegisterType<BoxCollider>("Engine.BoxCollider");
    RegisterType<SphereCollider>("Engine.SphereCollider");
    RegisterType<CapsuleCollider>("Engine.CapsuleCollider");
    RegisterType<MeshCollider>("Engine.MeshCollider");
    RegisterType<CharacterController>("Engine.CharacterController");
    RegisterEnum<CollisionFlags>("Engine.CollisionFlags",
                                 {{"None", CollisionFlags::None},
                                  {"Sides", CollisionFlags::Sides},
                                  {"Above", CollisionFlags::Above},
                                  {"Below", CollisionFlags::Below}},
                                 UnnamedValues::Taken);
    RegisterType<RaycastHit>("Engine.RaycastHit");
    RegisterType<Physics>("Engine.Physics");
    // `Contact` has no `Describe` of its own, so the describing function is passed in. One
    // template serves both contact types because their members have the same names.
    RegisterHiddenType<Collision>("Collision", DescribeContact<Collision>);

    RegisterType<Collider2D>("Engine.Collider2D");
    RegisterType<BoxCollider2D>("Engine.BoxCollider2D");
    RegisterType<CircleCollider2D>("Engine.CircleCollider2D");
    RegisterType<PolygonCollider2D>("Engine.PolygonCollider2D");
    RegisterHiddenType<Collision2D>("Collision2D", DescribeContact<Collision2D>);
}

}  // namespace engine
