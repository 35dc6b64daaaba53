/*
 * Turns debug shapes into coloured triangles in a single mesh, which is rebuilt for each camera
 * because the width and facing of a line depend on the eye. The renderer empties the mesh, lets
 * the `DebugDrawn` components it finds write to it through `DebugLines`, and adds one drawing if
 * any triangles came of it.
 */
#include "engine/pipeline/DebugLines.h"

#include "engine/pipeline/BuiltInShaders.h"
#include "engine/pipeline/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// At a distance of 10 a line is 2 * 0.0015 * 10 = 0.03 wide, which perspective shrinks back to the
// same width on screen.
constexpr float HalfWidthPerDistance = 0.0015f;
constexpr int CircleSegments = 32;
constexpr float Everywhere = 1e6f;

}  // namespace

void DebugLines::Line(Vec3 from, Vec3 to, const Color& color) {
    // Perpendicular to both the line and the direction from the eye, so the flat quad turns its
    // broad side to the viewer. Each end is then widened by its own distance.
    const Vec3 across = Normalized(glm::cross(to - from, from - eye)) * HalfWidthPerDistance;
    const Vec3 atStart = across * glm::distance(eye, from);
    const Vec3 atEnd = across * glm::distance(eye, to);
    constexpr std::uint32_t Quad[] = {0, 1, 2, 0, 2, 3};
    Add(std::array{from - atStart, from + atStart, to + atEnd, to - atEnd}, Quad, color);
}

void DebugLines::Loop(std::span<const Vec3> points, const Color& color) {
    for (size_t point = 0; point < points.size(); ++point) {
        // The remainder closes the loop: three points give 0-1, 1-2 and 2-0.
        Line(points[point], points[(point + 1) % points.size()], color);
    }
}

void DebugLines::WireSphere(Vec3 center, float radius, const Color& color) {
    // Each spoke is at right angles to its axis, so turning it in 32 steps of 11.25 degrees traces
    // a full circle.
    const std::pair<Vec3, Vec3> circles[] = {
        {Axis::Up, Axis::Right}, {Axis::Right, Axis::Forward}, {Axis::Forward, Axis::Up}};
    for (const auto& [axis, spoke] : circles) {
        std::array<Vec3, CircleSegments> points;
        for (int point = 0; point < CircleSegments; ++point) {
            points[point] = center + AngleAxis(360.0f * point / CircleSegments, axis) * spoke * radius;
        }
        Loop(points, color);
    }
}

void DebugLines::Sphere(Vec3 center, float radius, const Color& color) {
    const MeshData& ball = Mesh::Sphere()->Data();
    std::vector<Vec3> corners = ball.positions;
    // Doubling fits a ball mesh of radius 0.5: with radius 3, a corner 0.5 from its middle lands 3
    // from `center`.
    for (Vec3& corner : corners) corner = center + corner * 2.0f * radius;
    Add(corners, ball.indices, color);
}

void DebugLines::Add(std::span<const Vec3> corners, std::span<const std::uint32_t> indices,
                     const Color& color) {
    const auto first = static_cast<std::uint32_t>(triangles.positions.size());
    triangles.positions.insert(triangles.positions.end(), corners.begin(), corners.end());
    triangles.colors.resize(triangles.positions.size(), ToColor32(color));
    // Indices count from the shape's own first corner. After one line of 4 corners, the next
    // line's 0, 1, 2 become 4, 5, 6.
    for (std::uint32_t index : indices) triangles.indices.push_back(first + index);
}

void DebugLineRenderer::Describe(TypeBuilder<DebugLineRenderer>& type) {
    type.Base<Renderer>();
}

Bounds DebugLineRenderer::WorldBounds() const {
    // Shapes may lie far from this object, so the bounds are made huge to keep it from being
    // culled by its own place.
    return {.extents = Vec3(Everywhere)};
}

void DebugLineRenderer::AddDrawings(const Camera& camera, std::vector<Drawing>& drawings) {
    if (!mesh) mesh = Create<Mesh>();
    MeshData& triangles = mesh->Edit();
    triangles.Clear();
    DebugLines lines(triangles, camera.GetTransform().Position());
    for (const Ref<Component>& component : SceneObject::FindComponents<Component>()) {
        if (const auto* drawn = dynamic_cast<const DebugDrawn*>(component.Get())) drawn->DrawDebug(lines);
    }
    if (triangles.indices.empty()) return;
    drawings.push_back({.call = {.mesh = mesh, .material = BuiltInMaterial(material, "Engine/DebugLines")}});
}

void DebugLineRenderer::OnCreate() {
    shadowCasting = ShadowCasting::Off;
}

void DebugLineRenderer::OnDestroy() {
    DestroyIfAlive(mesh);
    DestroyIfAlive(material);
    Renderer::OnDestroy();
}

}  // namespace engine
