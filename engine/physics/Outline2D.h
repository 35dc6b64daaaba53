#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// An area of the x-y plane, as convex pieces that Box2D can measure.
class Outline2D {
public:
    struct Touch {
        Vec2 point;   ///< On the other outline.
        Vec2 normal;  ///< Away from the other outline.
    };

    /// An outline that holds no point.
    Outline2D() = default;
    static Outline2D Circle(const Vec2& centre, float radius);
    /// The corners may run either way round, and need not be convex. Where edges cross, area is left out.
    static Outline2D Polygon(std::span<const Vec2> corners);

    /// The border counts as inside.
    bool Contains(const Vec2& point) const;
    std::optional<Touch> TouchWith(const Outline2D& other) const;

private:
    /// A triangle with a rounded border; a circle is one whose corners coincide.
    struct Piece {
        std::array<Vec2, 3> corners;
        float radius = 0;
    };

    static std::optional<Touch> TouchOf(const Piece& own, const Piece& other);

    std::vector<Piece> pieces;
};

}  // namespace engine
