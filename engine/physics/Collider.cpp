/*
 * Keeps the shared collision space in step with the scene without touching it on every change. A
 * changed property or a moved transform only queues the collider; the next call of `Space`
 * refreshes what is queued, and `Refresh` then moves the body, builds it anew or leaves it out.
 * `Body` goes through `Space`, so methods here call it before they read the `body` field.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Immortal.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/CapsuleWalk.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Wider than a character's skin, so that one who stands at a wall touches it.
constexpr float TouchGap = 1.5f * WalkerSkin;
/// Turning an object shakes its world scale by this much, which is no reason to build the shape again.
constexpr float ScaleNoise = 1e-5f;

struct Colliders {
    std::shared_ptr<CollisionSpace> space = std::make_shared<CollisionSpace>();
    std::vector<Ref<Collider>> stale;
};

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger, Stored | Scripted)
        .Property("center", &Collider::Center, &Collider::SetCenter, Stored | Scripted);
}

Collider::Collider() = default;

Collider::~Collider() = default;

// Nothing that `Refresh` calls may mark a collider stale, because that would append to the list
// while this loop walks it.
const CollisionSpace& Collider::Space() {
    Colliders& all = Immortal<Colliders>();
    for (const Ref<Collider>& collider : all.stale) {
        if (collider) collider->Refresh();
    }
    all.stale.clear();
    return *all.space;
}

std::vector<Collision> Collider::Contacts() const {
    std::vector<Collision> contacts;
    if (!Body()) return contacts;
    for (const BodyHit& touch : body->Space().Touches(*body, TouchGap)) {
        const Collider& other = *touch.body->owner;
        const bool eitherIsTrigger = isTrigger || other.isTrigger;
        // Solid neighbours count within `TouchGap`, which is 0.03, but a trigger must really be
        // reached: at a distance of 0.02 a wall is a contact and a trigger is not.
        if (&other.Owner() == &Owner() || (eitherIsTrigger && touch.distance > 0)) continue;
        contacts.push_back({this, other, touch.point, touch.normal, eitherIsTrigger});
    }
    return contacts;
}

void Collider::AppendSurface(std::vector<Vec3>& corners) const {
    if (Body()) AppendTriangles(MakeShape(bodyScale), WorldPose(), corners);
}

void Collider::OnEnable() {
    moves = GetTransform().moved.Subscribe([this] { MarkStale(); });
    MarkStale();
}

// A queued entry may outlive this call. `Refresh` skips it while the collider is disabled, and if
// it is enabled again before the next query, that same entry builds the body.
void Collider::OnDisable() {
    moves.Reset();
    body.reset();
}

Pose Collider::WorldPose() const {
    return {GetTransform().PointToWorld(center), GetTransform().Rotation()};
}

const CollisionBody* Collider::Body() const {
    Space();
    return body.get();
}

void Collider::MarkStale() {
    if (!IsActiveAndEnabled() || std::exchange(awaitsRefresh, true)) return;
    std::vector<Ref<Collider>>& stale = Immortal<Colliders>().stale;
    // A game that never asks would otherwise keep an entry for every collider that it ever had.
    if (stale.size() == stale.capacity()) {
        std::erase(stale, nullptr);
        stale.reserve(2 * stale.size());
    }
    stale.emplace_back(this);
}

void Collider::Refresh() {
    awaitsRefresh = false;
    if (!IsActiveAndEnabled()) return;
    const Pose pose = WorldPose();
    const Vec3 scale = GetTransform().WorldScale();
    // `bodyScale` stays that of the last build, so slow drift adds up until it exceeds the
    // tolerance, which is about 0.000017 for a scale of (1, 1, 1).
    const bool keepsScale = glm::distance(scale, bodyScale) <= ScaleNoise * glm::length(scale);
    if (shapeIsStale || !keepsScale || !IsWithinReach(pose.position)) body.reset();
    shapeIsStale = false;
    if (body) {
        body->Place(pose);
        return;
    }
    const Shape shape = MakeShape(scale);
    if (!IsUsable(shape) || !IsWithinReach(pose.position)) return;
    body = std::make_unique<CollisionBody>(Immortal<Colliders>().space, shape, pose);
    body->owner = this;
    // Copied only here, so `SetTrigger` goes through `Change` to force a rebuild.
    body->isTrigger = isTrigger;
    bodyScale = scale;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Property("size", &BoxCollider::Size, &BoxCollider::SetSize, Stored | Scripted);
}

Shape BoxCollider::MakeShape(Vec3 scale) const {
    return BoxShape{glm::abs(size * scale) / 2.0f};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius,
                                   Stored | Scripted);
}

Shape SphereCollider::MakeShape(Vec3 scale) const {
    return CapsuleShape{.radius =
                            radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)})};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius, Stored | Scripted)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight, Stored | Scripted);
}

// With radius 0.5, height 2 and scale 1 the half span is 1 - 0.5 = 0.5. Scaled by 3 in x, the
// radius of 1.5 exceeds half the height and the span stops at 0, which leaves a sphere.
// `CharacterController::Move` needs the result to be a `CapsuleShape`.
Shape CapsuleCollider::MakeShape(Vec3 scale) const {
    const float worldRadius = radius * std::max(std::abs(scale.x), std::abs(scale.z));
    return CapsuleShape{worldRadius, std::max(height * std::abs(scale.y) / 2 - worldRadius, 0.0f)};
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Property("sharedMesh", &MeshCollider::SharedMesh, &MeshCollider::SetSharedMesh,
                                   Stored | Scripted);
}

// The scale goes into a copy of the vertices, as the body's pose carries only position and
// rotation.
Shape MeshCollider::MakeShape(Vec3 scale) const {
    if (!sharedMesh) return MeshShape();
    MeshShape shape{sharedMesh->Data().positions, sharedMesh->Data().indices};
    for (Vec3& vertex : shape.vertices) vertex *= scale;
    return shape;
}

}  // namespace engine
