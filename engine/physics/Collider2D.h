#pragma once

#include <vector>

#include "engine/physics/Contact.h"
#include "engine/physics/Outline2D.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives its object an area in the world's x-y plane. It knows nothing of the colliders in space.
class Collider2D : public Component {
public:
    static void Describe(TypeBuilder<Collider2D>& type);

    bool isTrigger = false;
    Vec2 offset;  ///< In the object's own space.

    /// Whether a world point lies in the area or on its border. False while the collider is disabled.
    bool OverlapPoint(Vec2 point) const;
    /// What it touches now, apart from the colliders of its own object.
    std::vector<Collision2D> Contacts() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual Outline2D WorldOutline() const = 0;

    Vec2 ToWorld(Vec2 point) const;
    Outline2D WorldPolygon(std::vector<Vec2> corners) const;
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(TypeBuilder<BoxCollider2D>& type);

    Vec2 size{1, 1};

protected:
    Outline2D WorldOutline() const override;
};

/// Stays round under an uneven scale, by taking the larger.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(TypeBuilder<CircleCollider2D>& type);

    float radius = 0.5f;

protected:
    Outline2D WorldOutline() const override;
};

class PolygonCollider2D : public Collider2D {
public:
    static void Describe(TypeBuilder<PolygonCollider2D>& type);

    std::vector<Vec2> points;  ///< The corners, either way round. They need not be convex.

protected:
    Outline2D WorldOutline() const override;
};

}  // namespace engine
