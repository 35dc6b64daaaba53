#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct UiVertex {
    Vec3 position;
    Color32 color{255, 255, 255, 255};
    Vec2 uv0;
    Vec2 uv1;  ///< Free for a custom shader.
};

/// The triangles of one graphic, in its own space. Later triangles cover earlier ones.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear();

    /// Appends the corners as they are, with the triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(std::span<const UiVertex, 4> corners);
    /// The corners run bottom left, top left, top right, bottom right.
    void AddRect(const Rect& rect, Color32 color, const Rect& uv = {0, 0, 1, 1});
    /// Appends a convex polygon.
    void AddFan(std::span<const UiVertex> corners);

    /// Three vertices for each triangle.
    std::vector<UiVertex> TriangleStream() const;
    /// Replaces the mesh. One or two vertices left over at the end are dropped.
    void SetTriangleStream(std::span<const UiVertex> stream);

    /// The rectangle around the vertices' x and y.
    Rect Extent() const;
};

/// Cuts away everything outside `window`, with colours and texture coordinates following the cut.
void ClipMesh(UiMesh& mesh, const Rect& window);

/// The part that both cover; it has no area when they do not meet.
Rect Intersection(const Rect& first, const Rect& second);

}  // namespace engine
