#pragma once

#include <span>

#include "engine/base/ColorGradient.h"
#include "engine/base/Curve.h"

namespace engine {

struct MeshData;

/// The camera that flat geometry turns to, in the space of that geometry.
struct Viewpoint {
    Vec3 position;
    Vec3 right = Axis::Right;
    Vec3 up = Axis::Up;
    Vec3 forward = Axis::Forward;
    bool orthographic = false;

    /// The same camera, as seen from the space that `toWorld` leads out of.
    Viewpoint Within(const Mat4& toWorld) const;
    /// The direction in which it sees the point, of any length.
    Vec3 SightOf(Vec3 point) const { return orthographic ? forward : point - position; }
};

/// The look of a ribbon from its start (0) to its end (1).
struct RibbonStyle {
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Curve widthCurve;  ///< Multiplies the width too, unless it has no keys.
    ColorGradient colorGradient;
    Color tint = Color::White();

    float WidthAt(float along) const;
    float GreatestWidth() const;
};

/// Adds a band through the points that faces the viewpoint: two vertices for each point, with u running from
/// 0 to 1 along its length and v across it. Points that span no length add nothing.
void AppendRibbon(MeshData& mesh, std::span<const Vec3> points, const RibbonStyle& style,
                  const Viewpoint& viewpoint);

}  // namespace engine
