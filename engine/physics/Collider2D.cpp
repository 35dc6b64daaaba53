/*
 * Finds overlaps between flat areas by comparing their outlines directly, without a collision
 * space. Enabling and disabling maintain a shared list of colliders. Each query builds world
 * outlines afresh from the current fields and transforms, so nothing has to be invalidated when
 * one changes, but `Contacts` pays for an outline of every enabled collider on other objects.
 */
#include "engine/physics/Collider2D.h"

#include "engine/base/Immortal.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The pointers are raw, so a collider has to pass through `OnDisable` before it is destroyed.
struct EnabledColliders {
    std::vector<const Collider2D*> list;
};

}  // namespace

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
    type.Field("isTrigger", &Collider2D::isTrigger, Stored | Scripted)
        .Field("offset", &Collider2D::offset, Stored | Scripted)
        .Method("OverlapPoint", &Collider2D::OverlapPoint);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    return IsActiveAndEnabled() && WorldOutline().Contains(point);
}

std::vector<Collision2D> Collider2D::Contacts() const {
    std::vector<Collision2D> contacts;
    if (!IsActiveAndEnabled()) return contacts;
    const Outline2D outline = WorldOutline();
    for (const Collider2D* other : Immortal<EnabledColliders>().list) {
        if (&other->Owner() == &Owner()) continue;
        if (const std::optional<Outline2D::Touch> touch = outline.TouchWith(other->WorldOutline())) {
            contacts.push_back({this, other, touch->point, touch->normal, isTrigger || other->isTrigger});
        }
    }
    return contacts;
}

void Collider2D::OnEnable() {
    Immortal<EnabledColliders>().list.push_back(this);
}

void Collider2D::OnDisable() {
    std::erase(Immortal<EnabledColliders>().list, this);
}

// The offset is added before the transform, so it turns and scales with the object. The world z is
// dropped.
Vec2 Collider2D::ToWorld(Vec2 point) const {
    return Vec2(GetTransform().PointToWorld(Vec3(point + offset, 0)));
}

Outline2D Collider2D::WorldPolygon(std::vector<Vec2> corners) const {
    for (Vec2& corner : corners) corner = ToWorld(corner);
    return Outline2D::Polygon(corners);
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    type.Base<Collider2D>().Field("size", &BoxCollider2D::size, Stored | Scripted);
}

Outline2D BoxCollider2D::WorldOutline() const {
    const Vec2 half = size / 2.0f;
    return WorldPolygon({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius, Stored | Scripted);
}

Outline2D CircleCollider2D::WorldOutline() const {
    // Signs are dropped so that mirroring cannot give a negative radius, and z plays no part:
    // radius 0.5 under scale (-2, 1, 5) gives 1.
    const Vec3 scale = glm::abs(GetTransform().WorldScale());
    return Outline2D::Circle(ToWorld({}), std::abs(radius) * std::max(scale.x, scale.y));
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type) {
    type.Base<Collider2D>().Field("points", &PolygonCollider2D::points, Stored | Scripted);
}

Outline2D PolygonCollider2D::WorldOutline() const {
    return WorldPolygon(points);
}

}  // namespace engine
