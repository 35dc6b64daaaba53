/*
 * Turns a sprite and an image style into quads and fans appended to a UiMesh, and maps a point of
 * the rectangle back to the sprite. AddImage picks one path by type: strips for Sliced and Tiled,
 * a partial shape for Filled, one quad for the rest. The strip path cuts each axis on its own and
 * draws every pairing of a column with a row. SpriteShareAt uses the same cut, so a change to
 * CutIntoStrips moves the picture and the lookup together. Nothing is kept between calls.
 */
#include "engine/ui/geometry/ImageMesh.h"

#include <array>

namespace engine {
namespace {

/// Beyond this many along one axis the tiles are made larger.
constexpr int MostTiles = 100;

/// A stretch of the rectangle along one axis, and the shares of the sprite that it shows.
struct Strip {
    float from = 0;
    float to = 0;
    float shareFrom = 0;
    float shareTo = 0;
    // True for the two outer strips, which are drawn even when the centre is left out.
    bool isBorder = false;
};

struct Strips {
    // Room for the most tiles and a border at each end; Add does not check this limit, so
    // CutIntoStrips must keep to it.
    std::array<Strip, MostTiles + 2> strips;
    size_t count = 0;

    void Add(const Strip& strip) {
        // Strips without length are dropped here, so callers may pass missing borders or a centre
        // that the borders have used up.
        if (strip.to > strip.from) strips[count++] = strip;
    }
    std::span<const Strip> All() const { return {strips.data(), count}; }
};

// Cuts one axis into border, centre and border, in ascending order. With a length of 95 from 0, a
// sprite of 30 and borders of 10, the centre runs from 10 to 85. Tiled, it becomes eight strips of
// 10, the last one cut to 80..85 and showing the sprite from 1/3 to 1/2.
Strips CutIntoStrips(int axis, const Rect& rect, const SpriteShape& sprite, bool tiled) {
    const float length = rect.Size()[axis];
    const float size = sprite.size[axis];
    const float low = sprite.border[axis];
    const float high = sprite.border[axis + 2];
    // Borders that are longer together than the rectangle shrink by one factor: two of 10 on a
    // length of 10 become 5 each and leave no centre. The test for a positive sum avoids dividing
    // by zero.
    const float squeeze = low + high > length && low + high > 0 ? length / (low + high) : 1;
    const float from = rect.Min()[axis] + low * squeeze;
    const float to = rect.Max()[axis] - high * squeeze;
    const float shareFrom = low / size;
    const float shareTo = 1 - high / size;
    // A sprite that is all border has no middle to repeat, so its centre is a single stretched
    // strip.
    const bool repeats = tiled && size > low + high;
    // A very long centre gets larger tiles: 1000 units with a middle of 5 would need 200, so each
    // tile becomes 10 long.
    const float tile = repeats ? std::max(size - low - high, (to - from) / MostTiles) : to - from;

    Strips result;
    result.Add({rect.Min()[axis], from, 0, shareFrom, true});
    // The clamp holds the count to the array's room even if rounding in the division pushes it
    // above the limit.
    const int tiles = repeats ? Clamp(CeilToInt((to - from) / tile), 0, MostTiles) : 1;
    for (int index = 0; index < tiles; ++index) {
        const float start = from + static_cast<float>(index) * tile;
        const float end = std::min(start + tile, to);
        result.Add({start, end, shareFrom, Lerp(shareFrom, shareTo, InverseLerp(0, tile, end - start))});
    }
    result.Add({to, rect.Max()[axis], shareTo, 1, true});
    return result;
}

Rect PartOf(const Rect& whole, Vec2 shareMin, Vec2 shareMax) {
    return Rect::FromCorners(whole.Min() + shareMin * whole.Size(), whole.Min() + shareMax * whole.Size());
}

// Scales both corners about the origin instead of centring the result. A rectangle of 200 x 100
// with a square sprite of 50 has room for (4, 2) sprites, so x shrinks by 0.5 and y stays. An
// empty rectangle is returned as it is, because its room would be a zero divisor.
Rect KeepingAspect(const Rect& rect, Vec2 size) {
    if (!(rect.width > 0 && rect.height > 0)) return rect;
    const Vec2 room = rect.Size() / size;
    const Vec2 shrink = std::min(room.x, room.y) / room;
    return Rect::FromCorners(rect.Min() * shrink, rect.Max() * shrink);
}

void AddSimple(UiMesh& mesh, const Rect& rect, Color32 color, const SpriteShape& sprite) {
    mesh.AddRect(rect, color, sprite.uv);
    if (!sprite.turned) return;
    const std::span corners = std::span(mesh.vertices).last<4>();
    // Moves each texture coordinate on to the next corner, with the last one going to the first:
    // the bottom left corner ends up with what the bottom right had. This relies on AddRect having
    // just appended its four corners.
    for (size_t index = 3; index > 0; --index) std::swap(corners[index].uv0, corners[index - 1].uv0);
}

void AddStrips(UiMesh& mesh, const Rect& rect, Color32 color, const SpriteShape& sprite,
               const ImageStyle& style) {
    const bool tiled = style.type == ImageType::Tiled;
    // Without any border the whole image is centre, so fillCenter is then ignored and the image
    // stays visible.
    const bool hollow = !style.fillCenter && sprite.border != Vec4(0);
    const Strips columns = CutIntoStrips(0, rect, sprite, tiled);
    const Strips rows = CutIntoStrips(1, rect, sprite, tiled);
    for (const Strip& x : columns.All()) {
        for (const Strip& y : rows.All()) {
            if (hollow && !x.isBorder && !y.isBorder) continue;
            mesh.AddRect(Rect::FromCorners({x.from, y.from}, {x.to, y.to}), color,
                         PartOf(sprite.uv, {x.shareFrom, y.shareFrom}, {x.shareTo, y.shareTo}));
        }
    }
}

// Cuts the rectangle and the texture by the same shares, so the picture is uncovered and not
// squeezed. An amount of 0.25 from origin 1 gives shares 0.75 to 1, the right or top quarter.
void AddStraightFill(UiMesh& mesh, const Rect& rect, Color32 color, const Rect& uv, const ImageStyle& style) {
    const int axis = style.fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vec2 min(0);
    Vec2 max(1);
    if (style.fillOrigin == 1) {
        min[axis] = 1 - style.fillAmount;
    } else {
        max[axis] = style.fillAmount;
    }
    mesh.AddRect(PartOf(rect, min, max), color, PartOf(uv, min, max));
}

/// A fan in the unit square. Angles run counter-clockwise from the right.
struct Sweep {
    Vec2 hub;
    // The angle at which a clockwise fill begins; a counter-clockwise one begins `span` degrees
    // below it.
    float clockwiseStart = 0;
    float span = 0;
};

// The origins of Radial90 and Radial180 go round clockwise, so their start falls by 90 degrees a
// step; those of Radial360 go round counter-clockwise, so it rises. Radial90 at origin 1 has its
// hub at the top left and sweeps from 0 to -90.
Sweep SweepOf(FillMethod method, int fillOrigin) {
    static const Vec2 Corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const Vec2 Edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    const int origin = Clamp(fillOrigin, 0, 3);
    const float turn = 90.0f * static_cast<float>(origin);
    if (method == FillMethod::Radial90) return {Corners[origin], 90 - turn, 90};
    if (method == FillMethod::Radial180) return {Edges[origin], 180 - turn, 180};
    return {{0.5f, 0.5f}, turn - 90, 360};
}

/// Where the spoke at `degrees` leaves the unit square, with the square's corners at the diagonal angles.
Vec2 RimAt(Vec2 hub, float degrees) {
    const Vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
    // The reach on each axis is the distance to the farther side. From the hub (0.5, 0) it is
    // (0.5, 1), so the spoke at 135 degrees ends exactly in the corner (0, 1).
    return hub + onSquare * glm::max(hub, 1.0f - hub);
}

void AddRadialFill(UiMesh& mesh, const Rect& rect, Color32 color, const Rect& uv, const ImageStyle& style) {
    constexpr float CornerStep = 45;
    const Sweep sweep = SweepOf(style.fillMethod, style.fillOrigin);
    const float start = style.fillClockwise ? sweep.clockwiseStart : sweep.clockwiseStart - sweep.span;
    const float direction = style.fillClockwise ? -1.0f : 1.0f;
    const float filled = sweep.span * style.fillAmount;
    const auto vertexAt = [&](Vec2 share) {
        return UiVertex{Vec3(rect.Min() + share * rect.Size(), 0), color, uv.Min() + share * uv.Size()};
    };
    // Every start is a multiple of 90 degrees, so steps of 45 put a spoke on each corner passed,
    // and no triangle cuts across one. With 0.3 of a full circle, 108 degrees, the steps are 45,
    // 45 and 18.
    for (float done = 0; done < filled; done += CornerStep) {
        const float next = std::min(done + CornerStep, filled);
        mesh.AddFan(std::array{vertexAt(sweep.hub), vertexAt(RimAt(sweep.hub, start + direction * done)),
                               vertexAt(RimAt(sweep.hub, start + direction * next))});
    }
}

// Takes the style by value to clamp the amount for the functions below, which then see only
// partial fills. Nothing is added at 0, and a full image is one plain quad.
void AddFilled(UiMesh& mesh, const Rect& rect, Color32 color, const Rect& uv, ImageStyle style) {
    style.fillAmount = Clamp01(style.fillAmount);
    if (style.fillAmount == 0) return;
    if (style.fillAmount == 1) {
        mesh.AddRect(rect, color, uv);
    } else if (style.fillMethod == FillMethod::Horizontal || style.fillMethod == FillMethod::Vertical) {
        AddStraightFill(mesh, rect, color, uv, style);
    } else {
        AddRadialFill(mesh, rect, color, uv, style);
    }
}

bool IsInStrips(const ImageStyle& style) {
    return style.type == ImageType::Sliced || style.type == ImageType::Tiled;
}

}  // namespace

void AddImage(UiMesh& mesh, const Rect& rect, Color32 color, const SpriteShape& sprite,
              const ImageStyle& style) {
    // The strips and the aspect both divide by the sprite's size.
    if (!(sprite.size.x > 0 && sprite.size.y > 0)) return;
    if (IsInStrips(style)) {
        AddStrips(mesh, rect, color, sprite, style);
    } else if (style.type == ImageType::Filled) {
        AddFilled(mesh, style.preserveAspect ? KeepingAspect(rect, sprite.size) : rect, color, sprite.uv,
                  style);
    } else {
        // A turned sprite has its stored width and height exchanged, and only the Simple type
        // draws it upright, so only here is the aspect taken from the exchanged sides.
        const Vec2 upright = sprite.turned ? Vec2(sprite.size.y, sprite.size.x) : sprite.size;
        AddSimple(mesh, style.preserveAspect ? KeepingAspect(rect, upright) : rect, color, sprite);
    }
}

Vec2 SpriteShareAt(Vec2 point, const Rect& rect, const SpriteShape& sprite, const ImageStyle& style) {
    Vec2 share;
    for (int axis : {0, 1}) {
        share[axis] = InverseLerp(rect.Min()[axis], rect.Max()[axis], point[axis]);
        if (!IsInStrips(style)) continue;
        const Strips strips = CutIntoStrips(axis, rect, sprite, style.type == ImageType::Tiled);
        for (const Strip& strip : strips.All()) {
            // The strips ascend, so the last one that starts at or before the point decides. A
            // point before the first strip keeps the plain share of the rectangle.
            if (point[axis] < strip.from) break;
            share[axis] =
                Lerp(strip.shareFrom, strip.shareTo, InverseLerp(strip.from, strip.to, point[axis]));
        }
    }
    return share;
}

}  // namespace engine
