/*
 * Builds, converts and clips the indexed triangles of UI graphics. The Add functions append
 * corners and number their indices from the vertex count before the append, so shapes can follow
 * one another in one mesh. ClipMesh takes the triangles apart, cuts each against the four sides of
 * a window and appends what is left as fans.
 */
#include "engine/ui/geometry/UiMesh.h"

#include <array>
#include <numeric>

namespace engine {
namespace {

/// A triangle gains at most one corner from each of the four cuts.
struct Polygon {
    std::array<UiVertex, 8> corners;
    size_t count = 0;

    void Add(const UiVertex& corner) {
        // Three corners and four cuts make at most seven, which leaves one place spare.
        if (count < corners.size()) corners[count++] = corner;
    }
};

// Blends all that a vertex carries, so a cut edge keeps the colour and texture it had at that
// point.
UiVertex Between(const UiVertex& from, const UiVertex& to, float t) {
    return {Lerp(from.position, to.position, t), ToColor32(Lerp(ToColor(from.color), ToColor(to.color), t)),
            Lerp(from.uv0, to.uv0, t), Lerp(from.uv1, to.uv1, t)};
}

/// Keeps the side of `limit` on `axis` to which `direction` (1 or -1) points.
Polygon Cut(const Polygon& polygon, int axis, float limit, float direction) {
    Polygon kept;
    for (size_t index = 0; index < polygon.count; ++index) {
        const UiVertex& from = polygon.corners[index];
        const UiVertex& to = polygon.corners[(index + 1) % polygon.count];
        const float fromDepth = (from.position[axis] - limit) * direction;
        const float toDepth = (to.position[axis] - limit) * direction;
        if (fromDepth >= 0) kept.Add(from);
        if ((fromDepth >= 0) != (toDepth >= 0))
            kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UiMesh::AddQuad(std::span<const UiVertex, 4> corners) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void UiMesh::AddRect(const Rect& rect, Color32 color, const Rect& uv) {
    const auto corner = [&](Vec2 share) {
        return UiVertex{Vec3(rect.Min() + share * rect.Size(), 0), color, uv.Min() + share * uv.Size()};
    };
    AddQuad(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void UiMesh::AddFan(std::span<const UiVertex> corners) {
    if (corners.size() < 3) return;
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Every triangle shares the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3,
    // 4).
    for (uint32_t last = 2; last < corners.size(); ++last) {
        indices.insert(indices.end(), {first, first + last - 1, first + last});
    }
}

// Undoes the sharing of vertices, so a quad's four become six. An index beyond the vertices
// throws.
std::vector<UiVertex> UiMesh::TriangleStream() const {
    std::vector<UiVertex> stream;
    stream.reserve(indices.size());
    for (uint32_t index : indices) stream.push_back(vertices.at(index));
    return stream;
}

void UiMesh::SetTriangleStream(std::span<const UiVertex> stream) {
    vertices.assign(stream.begin(), stream.end() - stream.size() % 3);
    indices.resize(vertices.size());
    std::iota(indices.begin(), indices.end(), 0u);
}

Rect UiMesh::Extent() const {
    if (vertices.empty()) return {};
    // Starts from a real vertex, so that a mesh far from the origin does not reach back to it.
    Vec2 min(vertices.front().position);
    Vec2 max = min;
    for (const UiVertex& vertex : vertices) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    return Rect::FromCorners(min, max);
}

void ClipMesh(UiMesh& mesh, const Rect& window) {
    const Rect extent = mesh.Extent();
    const bool isInside = glm::all(glm::greaterThanEqual(extent.Min(), window.Min())) &&
                          glm::all(glm::lessThanEqual(extent.Max(), window.Max()));
    // A mesh wholly inside keeps its vertices and indices untouched, shared corners included.
    if (isInside) return;

    // Kept between calls, so that scrolling does not allocate.
    static UiMesh whole;
    // The triangles are read from this copy while the mesh is refilled, as one triangle may grow
    // into several. All calls share it, so they must not overlap.
    whole = mesh;
    mesh.Clear();
    if (!extent.Overlaps(window)) return;
    for (size_t first = 0; first + 2 < whole.indices.size(); first += 3) {
        Polygon polygon;
        for (size_t corner = first; corner < first + 3; ++corner)
            polygon.Add(whole.vertices[whole.indices[corner]]);
        for (int axis : {0, 1}) {
            polygon = Cut(Cut(polygon, axis, window.Min()[axis], 1), axis, window.Max()[axis], -1);
        }
        // A triangle that was cut away entirely has no corners left, and AddFan ignores it.
        mesh.AddFan({polygon.corners.data(), polygon.count});
    }
}

Rect Intersection(const Rect& first, const Rect& second) {
    const Vec2 min = glm::max(first.Min(), second.Min());
    // The outer maximum stops the far corner from passing the near one: 0..10 and 20..30 give
    // 20..20.
    return Rect::FromCorners(min, glm::max(min, glm::min(first.Max(), second.Max())));
}

}  // namespace engine
