/*
 * Checks that collider shapes can be worked with and turns them into world-space triangles. Each
 * kind of shape has its own overload for the size check and for the surface, and `std::visit`
 * picks the one that fits. Boxes and capsules both become upright prisms, while a mesh is used as
 * it is.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int CapsuleSides = 8;

// Each outline corner gives two vertices, the foot at an even index and the top right after it.
// The outline must have at least three corners.
MeshShape Prism(const std::vector<Vec2>& outline, float halfHeight) {
    MeshShape prism;
    const auto sides = static_cast<uint32_t>(outline.size());
    for (uint32_t side = 0; side < sides; ++side) {
        prism.vertices.emplace_back(outline[side].x, -halfHeight, outline[side].y);
        prism.vertices.emplace_back(outline[side].x, halfHeight, outline[side].y);
        const uint32_t foot = 2 * side;
        const uint32_t nextFoot = 2 * ((side + 1) % sides);
        prism.indices.insert(prism.indices.end(),
                             {foot, foot + 1, nextFoot, nextFoot, foot + 1, nextFoot + 1});
        // The caps are fans around vertices 0 and 1. The two sides that meet at the first corner
        // would give flat triangles and are skipped. A box gets 8 side and 4 cap triangles, 12 in
        // all.
        if (foot != 0 && nextFoot != 0) {
            prism.indices.insert(prism.indices.end(), {0, foot, nextFoot, 1, nextFoot + 1, foot + 1});
        }
    }
    return prism;
}

MeshShape Surface(const BoxShape& box) {
    const Vec3& half = box.halfSize;
    return Prism({{half.x, half.z}, {-half.x, half.z}, {-half.x, -half.z}, {half.x, -half.z}}, half.y);
}

MeshShape Surface(const CapsuleShape& capsule) {
    constexpr float SideAngle = 2 * Pi / CapsuleSides;
    // Pushes the corners out until the middle of each side lies at the capsule's radius, so the
    // prism encloses it. Radius 1 gives corners at about 1.082.
    const float cornerRadius = capsule.radius / std::cos(SideAngle / 2);
    std::vector<Vec2> outline;
    for (int side = 0; side < CapsuleSides; ++side) {
        const float angle = static_cast<float>(side) * SideAngle;
        outline.push_back(cornerRadius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return Prism(outline, capsule.halfSpan + capsule.radius);
}

const MeshShape& Surface(const MeshShape& mesh) {
    return mesh;
}

bool HasUsableSize(const BoxShape& box) {
    return IsWithinReach(box.halfSize);
}

bool HasUsableSize(const CapsuleShape& capsule) {
    // A span of 0 is allowed and makes a sphere. Both measures go through one reach check, which
    // also turns down values that are not numbers.
    return capsule.radius > 0 && IsWithinReach({capsule.radius, capsule.halfSpan, 0});
}

bool HasUsableSize(const MeshShape& mesh) {
    const auto namesVertex = [&](uint32_t index) { return index < mesh.vertices.size(); };
    // The indices must form whole triangles and stay inside the vertex list, because
    // `AppendTriangles` looks vertices up without checking.
    return !mesh.indices.empty() && mesh.indices.size() % 3 == 0 &&
           std::ranges::all_of(mesh.indices, namesVertex) &&
           std::ranges::all_of(mesh.vertices, IsWithinReach);
}

}  // namespace

bool IsWithinReach(const Vec3& point) {
    return std::abs(point.x) <= PhysicsReach && std::abs(point.y) <= PhysicsReach &&
           std::abs(point.z) <= PhysicsReach;
}

bool IsUsable(const Shape& shape) {
    return std::visit([](const auto& form) { return HasUsableSize(form); }, shape);
}

void AppendTriangles(const Shape& shape, const Pose& pose, std::vector<Vec3>& corners) {
    const auto append = [&](const auto& form) {
        // The reference keeps the temporary prism of a box or capsule alive through the loop, and
        // spares a mesh the copy.
        const MeshShape& surface = Surface(form);
        for (uint32_t index : surface.indices) {
            corners.push_back(pose.position + pose.rotation * surface.vertices[index]);
        }
    };
    std::visit(append, shape);
}

}  // namespace engine
