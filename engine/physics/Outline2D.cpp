/*
 * Builds flat outlines from rounded triangles and finds where two of them touch. A circle becomes
 * one piece whose corners coincide, and a polygon is cut into triangles by clipping ears. A touch
 * test pairs the pieces of both outlines and lets Box2D measure each pair. Input beyond the
 * physics reach gives an outline without pieces, which touches nothing.
 */
#include "engine/physics/Outline2D.h"

#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/physics/Shape.h"

namespace engine {
namespace {

using Triangle = std::array<Vec2, 3>;

/// Closes the seams between the pieces of a polygon.
constexpr float TouchTolerance = 1e-4f;

bool IsUsablePoint(const Vec2& point) {
    return IsWithinReach(Vec3(point, 0));
}

/// Positive when `point` lies to the left of the line from `from` to `to`.
float Side(const Vec2& from, const Vec2& to, const Vec2& point) {
    // Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1.
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// Sums a fan of signed triangles around the first corner. In a concave ring the parts outside
// count negatively and cancel out.
bool RunsClockwise(std::span<const Vec2> corners) {
    float area = 0;
    for (size_t corner = 2; corner < corners.size(); ++corner) {
        area += Side(corners[0], corners[corner - 1], corners[corner]);
    }
    return area < 0;
}

Triangle TriangleAt(const std::vector<Vec2>& ring, size_t tip) {
    // The size is added before subtracting because the index is unsigned: tip 0 in a ring of 5
    // gives 4, not a wrapped value.
    return {ring[(tip + ring.size() - 1) % ring.size()], ring[tip], ring[(tip + 1) % ring.size()]};
}

/// An ear can be cut off a counter-clockwise ring: it bends outward and holds no other corner.
bool IsEar(const Triangle& ear, const std::vector<Vec2>& ring) {
    const auto& [before, tip, after] = ear;
    const float bend = Side(before, tip, after);
    // A straight corner counts as an ear so that it leaves the ring; `Triangulate` then stores no
    // triangle for it.
    if (bend <= 0) return bend == 0;
    return std::ranges::none_of(ring, [&](const Vec2& corner) {
        // Corners are compared by value, so a repeated corner at another index does not block the
        // ear.
        return std::ranges::find(ear, corner) == ear.end() && Side(before, tip, corner) >= 0 &&
               Side(tip, after, corner) >= 0 && Side(after, before, corner) >= 0;
    });
}

std::vector<Triangle> Triangulate(std::vector<Vec2> ring) {
    if (RunsClockwise(ring)) std::ranges::reverse(ring);
    std::vector<Triangle> triangles;
    size_t tip = 0;
    size_t triedInVain = 0;
    // Ends after a full round without an ear, as can happen when edges cross, and keeps the
    // triangles found so far. A square gives two: one cut leaves three corners, the next leaves
    // two.
    while (ring.size() >= 3 && triedInVain < ring.size()) {
        tip %= ring.size();
        const Triangle ear = TriangleAt(ring, tip);
        if (IsEar(ear, ring)) {
            if (Side(ear[0], ear[1], ear[2]) > 0) triangles.push_back(ear);
            // After the erasure `tip` already names the following corner, so it is not advanced.
            ring.erase(ring.begin() + static_cast<ptrdiff_t>(tip));
            triedInVain = 0;
        } else {
            ++tip;
            ++triedInVain;
        }
    }
    return triangles;
}

std::array<b2Vec2, 3> ToBox2D(const Triangle& triangle) {
    std::array<b2Vec2, 3> corners;
    std::ranges::transform(triangle, corners.begin(),
                           [](const Vec2& corner) { return b2Vec2(corner.x, corner.y); });
    return corners;
}

Vec2 Centre(const Triangle& triangle) {
    return (triangle[0] + triangle[1] + triangle[2]) / 3.0f;
}

}  // namespace

Outline2D Outline2D::Circle(const Vec2& centre, float radius) {
    Outline2D outline;
    if (IsWithinReach(Vec3(centre, radius))) outline.pieces.push_back({{centre, centre, centre}, radius});
    return outline;
}

Outline2D Outline2D::Polygon(std::span<const Vec2> corners) {
    Outline2D outline;
    if (!std::ranges::all_of(corners, IsUsablePoint)) return outline;
    for (const Triangle& triangle : Triangulate({corners.begin(), corners.end()})) {
        outline.pieces.push_back({.corners = triangle});
    }
    return outline;
}

bool Outline2D::Contains(const Vec2& point) const {
    // The point becomes a circle of radius 0, so `TouchTolerance` applies here too.
    return TouchWith(Circle(point, 0)).has_value();
}

std::optional<Outline2D::Touch> Outline2D::TouchWith(const Outline2D& other) const {
    for (const Piece& ownPiece : pieces) {
        for (const Piece& otherPiece : other.pieces) {
            // The first touching pair wins, not the deepest, so the result depends on the order of
            // the pieces.
            if (const std::optional<Touch> touch = TouchOf(ownPiece, otherPiece)) return touch;
        }
    }
    return std::nullopt;
}

std::optional<Outline2D::Touch> Outline2D::TouchOf(const Piece& own, const Piece& other) {
    // The proxies keep pointers to these arrays, which must outlive the `b2Distance` call.
    const std::array<b2Vec2, 3> ownCorners = ToBox2D(own.corners);
    const std::array<b2Vec2, 3> otherCorners = ToBox2D(other.corners);
    b2DistanceInput input;
    input.proxyA.Set(ownCorners.data(), ownCorners.size(), own.radius);
    input.proxyB.Set(otherCorners.data(), otherCorners.size(), other.radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // The distance is measured between the bare triangles, and the radii are added below. Circles
    // of radius 1 and 0.5 with centres 1.4 apart touch, as 1.4 is below 1.5001.
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput closest;
    b2Distance(&closest, &cache, &input);
    if (closest.distance > own.radius + other.radius + TouchTolerance) return std::nullopt;

    const Vec2 onOwn(closest.pointA.x, closest.pointA.y);
    const Vec2 onOther(closest.pointB.x, closest.pointB.y);
    const bool coresOverlap = closest.distance <= TouchTolerance;
    // Overlapping triangles have no gap to take a direction from, so the line between their
    // centres serves instead.
    const Vec2 away = coresOverlap ? Centre(own.corners) - Centre(other.corners) : onOwn - onOther;
    const Vec2 normal = Normalized(away);
    // Moves from the core to the rounded border: with the other circle of radius 0.5 at (0,0) and
    // its own at (1.4,0), the point is (0.5,0).
    return Touch{.point = onOther + normal * other.radius, .normal = normal};
}

}  // namespace engine
