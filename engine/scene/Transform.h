#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where an object is, relative to its parent and in the world. Every object has exactly one. Adding a
/// subclass to an object replaces the one that it has, and every `Ref` follows. A value that is not finite
/// is refused with an error. The hierarchy itself belongs to `SceneObject`.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    /// Virtual for a transform that works its position out from other values.
    virtual void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Only approximate below a parent that is both turned and unevenly scaled.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }

    const Mat4& LocalToWorld() const;
    /// An axis with a scale of 0 maps to 0.
    Mat4 WorldToLocal() const;
    Vec3 PointToWorld(Vec3 point) const { return MultiplyPoint(LocalToWorld(), point); }
    Vec3 PointToLocal(Vec3 point) const { return MultiplyPoint(WorldToLocal(), point); }
    /// A vector is turned and scaled; a direction is only turned.
    Vec3 VectorToWorld(Vec3 vector) const { return MultiplyVector(LocalToWorld(), vector); }
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }

    /// Along and about the object's own axes.
    void MoveLocally(Vec3 offset) { SetPosition(Position() + DirectionToWorld(offset)); }
    void TurnLocally(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    /// About an axis through a point, both in the world.
    void TurnAround(Vec3 point, Vec3 axis, float degrees);
    /// Does nothing when the point is the object's own position.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);

    /// Null at a root.
    Transform* Parent() const;

    /// Changes whenever the place in the world may have, for those who keep what they derive from it.
    uint32_t Version() const;
    /// Raised with `OnMoved`, for those who cannot afford to poll. A listener may only take note: the
    /// hierarchy is half updated.
    Signal<> moved;

protected:
    /// The place in the world may have changed, for the first time since it was last read.
    virtual void OnMoved() {}

private:
    friend class SceneObject;

    void MarkMoved();
    void Refresh() const;
    Transform& ReplaceWith(std::unique_ptr<Object> successor);

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};
    mutable Mat4 localToWorld;
    mutable Quat worldRotation;
    mutable uint32_t version = 0;
    mutable bool stale = true;
};

}  // namespace engine
