#pragma once

#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class CollisionBody;
class CollisionSpace;
class Mesh;

/// Gives its object a shape that rays hit and characters cannot enter. Nothing is simulated: a collider is
/// where its transform puts it, as of the very next query. One with an absurd size or place is left out.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    /// The space that holds all enabled colliders, brought up to date. Only those that changed cost anything.
    static const CollisionSpace& Space();

    /// A trigger reports what is in it, and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger) { Change(isTrigger, trigger); }
    /// In the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 point) { Change(center, point); }

    /// What it touches now, apart from the colliders of its own object. Two meshes never touch.
    std::vector<Collision> Contacts() const;
    /// Appends three world corners for each triangle of its surface.
    void AppendSurface(std::vector<Vec3>& corners) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// `scale` is the object's in the world.
    virtual Shape MakeShape(Vec3 scale) const = 0;
    virtual Pose WorldPose() const;

    /// Up to date; null while the collider is disabled or left out.
    const CollisionBody* Body() const;

    /// Sets a value that the shape depends on.
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        shapeIsStale = true;
        MarkStale();
    }

private:
    void MarkStale();
    void Refresh();

    bool isTrigger = false;
    Vec3 center;

    std::unique_ptr<CollisionBody> body;
    Subscription moves;
    Vec3 bodyScale;
    bool shapeIsStale = true;
    bool awaitsRefresh = false;
};

class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Change(size, value); }

protected:
    Shape MakeShape(Vec3 scale) const override;

private:
    Vec3 size{1, 1, 1};
};

/// Stays round under an uneven scale, by taking the largest.
class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

protected:
    Shape MakeShape(Vec3 scale) const override;

private:
    float radius = 0.5f;
};

/// Along the object's y axis. The height includes both round ends.
class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }

protected:
    Shape MakeShape(Vec3 scale) const override;

private:
    float radius = 0.5f;
    float height = 2;
};

/// The triangles of a mesh, from both sides. Set the mesh again after editing it.
class MeshCollider : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    Ref<Mesh> SharedMesh() const { return sharedMesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { Change(sharedMesh, mesh); }

protected:
    Shape MakeShape(Vec3 scale) const override;

private:
    Ref<Mesh> sharedMesh;
};

}  // namespace engine
