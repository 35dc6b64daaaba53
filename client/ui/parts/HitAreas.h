#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"

namespace lumora {

/// Takes pointers over its rectangle, and draws nothing.
class Empty4Raycast : public engine::Graphic {
public:
    static void Describe(engine::TypeBuilder<Empty4Raycast>& type);

protected:
    void PopulateMesh(engine::UiMesh&) override {}
};

/// An image that takes pointers only inside the polygon collider of its object, and none without one.
class PolygonImage : public engine::Image {
public:
    static void Describe(engine::TypeBuilder<PolygonImage>& type);

    engine::Ref<engine::PolygonCollider2D> Polygon();
    bool IsHitAt(engine::Vec2 screenPoint, engine::Ref<engine::Camera> camera) override;

private:
    engine::Ref<engine::PolygonCollider2D> polygon;
};

}  // namespace lumora
