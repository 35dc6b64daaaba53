/*
 * Registers two kinds of pointer target, and decides hits on the polygon one by turning the screen
 * point into a world point for its collider.
 */
#include "client/ui/parts/HitAreas.h"

#include "engine/pipeline/Camera.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void Empty4Raycast::Describe(TypeBuilder<Empty4Raycast>& type) {
    type.Base<Graphic>();
}

void PolygonImage::Describe(TypeBuilder<PolygonImage>& type) {
    type.Base<Image>()
        .Property("Polygon", &PolygonImage::Polygon)
        .Method("IsRaycastLocationValid", &PolygonImage::IsHitAt);
}

Ref<PolygonCollider2D> PolygonImage::Polygon() {
    if (!polygon) polygon = Owner().GetComponent<PolygonCollider2D>();
    return polygon;
}

bool PolygonImage::IsHitAt(Vec2 screenPoint, Ref<Camera> camera) {
    const std::optional<Vec3> point = GetRectTransform().ScreenToWorld(screenPoint, camera);
    // A missing point or collider is a miss. The order matters, as both are dereferenced in the
    // last term.
    return point && Polygon() && Polygon()->OverlapPoint(*point);
}

}  // namespace lumora
