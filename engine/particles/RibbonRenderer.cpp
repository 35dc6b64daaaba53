/*
 * Supplies the bounds and the geometry of a band, leaving the points and their space to the
 * derived class. The renderer is itself the style, so it passes itself on when it builds the
 * ribbon.
 */
#include "engine/particles/RibbonRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type) {
    type.Base<FacingRenderer>()
        .Field("startWidth", &RibbonRenderer::startWidth, Stored | Scripted)
        .Field("endWidth", &RibbonRenderer::endWidth, Stored | Scripted)
        .Field("widthMultiplier", &RibbonRenderer::widthMultiplier, Stored | Scripted)
        .Field("widthCurve", &RibbonRenderer::widthCurve, Stored | Scripted)
        .Field("colorGradient", &RibbonRenderer::colorGradient, Stored | Scripted)
        .Field("tint", &RibbonRenderer::tint, Stored | Scripted)
        .Property("pointCount",
                  [](const RibbonRenderer& self) { return static_cast<int>(self.Points().size()); });
}

Bounds RibbonRenderer::WorldBounds() const {
    const std::span<const Vec3> points = Points();
    // Without points there is nothing to enclose, so the bounds shrink to the object's position.
    if (points.empty()) return {GetTransform().Position()};
    Bounds bounds{points.front()};
    for (const Vec3& point : points) bounds.Include(point);
    // Half the width lies on either side of the points. It is added before the transform because
    // the width is in mesh space too.
    bounds.extents += GreatestWidth() / 2;
    return bounds.Transformed(MeshToWorld());
}

void RibbonRenderer::AppendGeometry(MeshData& mesh, const Viewpoint& viewpoint) const {
    AppendRibbon(mesh, Points(), *this, viewpoint);
}

}  // namespace engine
