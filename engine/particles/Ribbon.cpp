/*
 * Turns a line of points into a flat band of triangles that faces the camera. The style gives the
 * width and colour at each share of the length, and the viewpoint gives the direction to turn to;
 * both must be in the space of the points.
 */
#include "engine/particles/Ribbon.h"

#include "engine/graphics/Mesh.h"

namespace engine {
namespace {

float LengthOf(std::span<const Vec3> points) {
    float length = 0;
    for (size_t index = 1; index < points.size(); ++index)
        length += glm::distance(points[index - 1], points[index]);
    return length;
}

}  // namespace

Viewpoint Viewpoint::Within(const Mat4& toWorld) const {
    const Mat4 fromWorld = glm::inverse(toWorld);
    // Normalized again because the matrix may scale. Only the position takes the translation.
    const auto turned = [&](Vec3 direction) { return Normalized(MultiplyVector(fromWorld, direction)); };
    return {MultiplyPoint(fromWorld, position), turned(right), turned(up), turned(forward), orthographic};
}

float RibbonStyle::WidthAt(float along) const {
    const float shape = widthCurve.keys.empty() ? 1 : widthCurve.Evaluate(along);
    return Lerp(startWidth, endWidth, along) * widthMultiplier * shape;
}

// Combines the larger end width with the largest key, wherever they lie: widths 1 and 3,
// multiplier 2 and keys 0.5 and -1 give 6.
float RibbonStyle::GreatestWidth() const {
    float shape = widthCurve.keys.empty() ? 1 : 0;
    for (const Keyframe& key : widthCurve.keys) shape = std::max(shape, std::abs(key.value));
    return std::abs(std::max(startWidth, endWidth) * widthMultiplier * shape);
}

void AppendRibbon(MeshData& mesh, std::span<const Vec3> points, const RibbonStyle& style,
                  const Viewpoint& viewpoint) {
    const float length = LengthOf(points);
    // Written this way round, the test also turns away a length that is not a number, and it keeps
    // the division below from dividing by zero.
    if (!(length > 0)) return;

    float covered = 0;
    for (size_t index = 0; index < points.size(); ++index) {
        const Vec3& point = points[index];
        const Vec3& before = points[index == 0 ? 0 : index - 1];
        const Vec3 after = points[std::min(index + 1, points.size() - 1)];
        covered += glm::distance(before, point);
        // Measured by distance, not by index: points at 0, 1 and 4 on a line get 0, 0.25 and 1.
        const float along = covered / length;
        const Vec3 across = Normalized(glm::cross(viewpoint.SightOf(point), Normalized(after - before)));
        const Vec3 halfWidth = across * (style.WidthAt(along) / 2);
        const Color32 color = ToColor32(style.colorGradient.Evaluate(along) * style.tint);

        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(), {point - halfWidth, point + halfWidth});
        mesh.uv0.insert(mesh.uv0.end(), {Vec2(along, 0), Vec2(along, 1)});
        mesh.colors.insert(mesh.colors.end(), {color, color});
        // The first point has no pair of vertices before it to join. In an empty mesh the second
        // point has `first` 2, which gives the triangles 0, 1, 3 and 0, 3, 2.
        if (index > 0) {
            mesh.indices.insert(mesh.indices.end(),
                                {first - 2, first - 1, first + 1, first - 2, first + 1, first});
        }
    }
}

}  // namespace engine
