/*
 * Stores position, rotation and scale relative to the parent and derives the world matrix and
 * rotation only when they are read. A setter marks the transform and everything below it as stale;
 * a getter goes through Refresh, which brings the parents up to date first. This rests on one
 * rule: below a stale transform all are stale, and above a fresh one all are fresh. World setters
 * convert to local values and use the local setters.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

void RequireFinite(Vec3 value, const char* what) {
    if (!IsFinite(value)) throw Error("the {} is not finite", what);
}

// Turns (2, 0, 4) into (0.5, 0, 0.25); a factor of almost 0 gives 0 where a division would give
// infinity.
Vec3 Reciprocal(Vec3 scale) {
    const auto invert = [](float factor) { return std::abs(factor) < 1e-12f ? 0 : 1 / factor; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

Transform* TransformOf(Ref<SceneObject> object) {
    return object ? &object->GetTransform() : nullptr;
}

void Reparent(Transform& self, const Transform* parent, bool keepWorldPlace) {
    self.Owner().SetParent(parent ? &parent->Owner() : nullptr, keepWorldPlace);
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition, Stored | Scripted)
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation, Stored | Scripted)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale, Stored | Scripted)
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("position", &Transform::Position, &Transform::SetPosition)
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
        .Property("worldScale", &Transform::WorldScale)
        .Property("right", &Transform::Right)
        .Property("up", &Transform::Up)
        .Property("forward", &Transform::Forward, &Transform::SetForward)
        .Property("parent", &Transform::Parent)
        .Method("SetParent", &Reparent, {true})
        .Method("FindChild", [](Transform& self,
                                std::string_view path) { return TransformOf(self.Owner().FindChild(path)); })
        .Method("PointToWorld", &Transform::PointToWorld)
        .Method("PointToLocal", &Transform::PointToLocal)
        .Method("MoveLocally", &Transform::MoveLocally)
        .Method("TurnLocally", &Transform::TurnLocally)
        .Method("TurnAround", &Transform::TurnAround)
        .Method("LookAt", &Transform::LookAt, {ToValue(Axis::Up)});
}

void Transform::SetLocalPosition(Vec3 position) {
    RequireFinite(position, "position");
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    // One check for four numbers: if any is infinite or NaN, at least one product is too, even
    // next to a zero, as infinity times 0 is NaN.
    RequireFinite(Vec3(rotation.x, rotation.y, rotation.z) * rotation.w, "rotation");
    localRotation = Normalized(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    RequireFinite(scale, "scale");
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

Quat Transform::Rotation() const {
    Refresh();
    return worldRotation;
}

// Undoing the world rotation leaves the scale on the diagonal. Uneven scales above a turned object
// also leave values off the diagonal, and those are ignored.
Vec3 Transform::WorldScale() const {
    const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

// Under an unturned parent at x = 10 with scale 2, a world x of 14 becomes a local (14 - 10) / 2 =
// 2. It ends in the virtual SetLocalPosition, so an override sees world moves as well.
void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn out
    // again.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

const Mat4& Transform::LocalToWorld() const {
    Refresh();
    return localToWorld;
}

// Undoes the steps in reverse: a point first passes through the parents' inverse, then is shifted,
// turned back and scaled back. Inverting the finished matrix would fail for a scale of 0. Nothing
// is cached here, so each call climbs to the root.
Mat4 Transform::WorldToLocal() const {
    const Mat4 undo =
        glm::scale(Mat4(1), Reciprocal(localScale)) * glm::mat4_cast(glm::conjugate(localRotation));
    const Mat4 fromParent = glm::translate(undo, -localPosition);
    const Transform* parent = Parent();
    return parent ? fromParent * parent->WorldToLocal() : fromParent;
}

void Transform::TurnAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    // The turn stands on the left because its axis is given in the world and not in the object's
    // own frame.
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Transform* Transform::Parent() const {
    return Owner().parent ? Owner().parent->transform : nullptr;
}

// Refreshes first, since a move is only counted there. Several moves between two reads raise the
// number once.
uint32_t Transform::Version() const {
    Refresh();
    return version;
}

void Transform::MarkMoved() {
    // Below a stale transform all are stale.
    if (std::exchange(stale, true)) return;
    OnMoved();
    moved.Emit();
    for (SceneObject* child = Owner().children.first; child; child = child->nextSibling)
        child->transform->MarkMoved();
}

// The flag is cleared before the work, and the parent's LocalToWorld refreshes the parent in the
// same way up to the root.
void Transform::Refresh() const {
    if (!std::exchange(stale, false)) return;
    ++version;
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (const Transform* parent = Parent()) {
        localToWorld = parent->LocalToWorld() * localToWorld;
        // The parent's field can be read directly only because LocalToWorld has just refreshed it.
        worldRotation = parent->worldRotation * localRotation;
    }
}

// The successor starts out stale, so everything below must be marked stale first or the children
// would keep places derived from the old transform. The version carries over because a count
// restarted at 0 could repeat a number that someone still holds; the next refresh raises it. The
// listeners of `moved` go along. Both are read after HandOverTo, so this object must outlive that
// call.
Transform& Transform::ReplaceWith(std::unique_ptr<Object> successor) {
    MarkMoved();
    auto& next = static_cast<Transform&>(HandOverTo(std::move(successor)));
    next.version = version;
    next.moved = std::move(moved);
    return next;
}

}  // namespace engine
