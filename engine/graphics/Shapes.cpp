/*
 * Builds meshes one unit across, centred on the origin, out of sheets: grids whose vertices are
 * placed by a callback. The quad is one square sheet, the cube six, and the sphere a single sheet
 * wrapped around. Sheets share no vertices, so the cube's faces keep their own normals.
 */
#include "engine/graphics/Shapes.h"

#include <cmath>

namespace engine {
namespace {

/// Adds a sheet of `columns` x `rows` cells. `vertexAt` takes the texture coordinate and gives position and
/// normal; seen from the front, u runs to the right and v upwards.
template <class VertexAt>
void AddSheet(MeshData& mesh, std::uint32_t columns, std::uint32_t rows, VertexAt vertexAt) {
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const auto here = static_cast<std::uint32_t>(mesh.positions.size());
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const auto [position, normal] = vertexAt(uv);
            mesh.positions.push_back(position);
            mesh.normals.push_back(normal);
            mesh.uv0.push_back(uv);
            // The last row and column only close the cells before them.
            if (row == rows || column == columns) continue;
            // The vertex one row up, which may not have been added yet. In a sheet of one cell the
            // triangles are 0, 2, 3 and 3, 1, 0, clockwise from the front.
            const std::uint32_t above = here + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {here, above, above + 1, above + 1, here + 1, here});
        }
    }
}

void AddSquare(MeshData& mesh, Vec3 center, Vec3 normal, Vec3 up) {
    const Vec3 right = glm::cross(normal, up);
    AddSheet(mesh, 1, 1,
             [&](Vec2 uv) { return std::pair(center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal); });
}

}  // namespace

MeshData QuadShape() {
    MeshData mesh;
    AddSquare(mesh, Vec3(0), Vec3(0, 0, -1), Vec3(0, 1, 0));
    return mesh;
}

MeshData CubeShape() {
    MeshData mesh;
    for (const Vec3& axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
        // `up` must not be parallel to the normal, or the cross product in `AddSquare` would be
        // zero and the face would collapse.
        const Vec3 up = axis.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        for (const Vec3& normal : {axis, -axis}) AddSquare(mesh, normal * 0.5f, normal, up);
    }
    return mesh;
}

MeshData SphereShape() {
    constexpr std::uint32_t Meridians = 24;
    constexpr std::uint32_t Parallels = 16;
    MeshData mesh;
    // The first and last columns meet at the same positions but keep u = 0 and u = 1, so a texture
    // closes without running backwards. The bottom and top rows each shrink to a pole.
    AddSheet(mesh, Meridians, Parallels, [](Vec2 uv) {
        const float around = uv.x * 2 * Pi;
        const float rise = (uv.y - 0.5f) * Pi;
        const Vec3 normal(std::cos(rise) * std::cos(around), std::sin(rise),
                          std::cos(rise) * std::sin(around));
        return std::pair(normal * 0.5f, normal);
    });
    return mesh;
}

}  // namespace engine
