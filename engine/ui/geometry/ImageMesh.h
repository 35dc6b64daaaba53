#pragma once

#include "engine/ui/geometry/UiMesh.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// The origins of each method, numbered from 0: Horizontal left, right; Vertical bottom, top; Radial90 bottom
/// left, top left, top right, bottom right; Radial180 bottom, left, top, right; Radial360 bottom, right, top,
/// left.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// How a sprite is spread over a rectangle.
struct ImageStyle {
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  ///< Simple and Filled.
    bool fillCenter = true;       ///< Sliced and Tiled.
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;
};

/// What the mesh needs to know of a sprite. Lengths are in the units of the rectangle.
struct SpriteShape {
    Rect uv{0, 0, 1, 1};
    Vec2 size{1, 1};  ///< As stored.
    Vec4 border;      ///< Left, bottom, right, top.
    /// Stored a quarter turn counter-clockwise. The Simple type draws it upright; the others ignore this.
    bool turned = false;
};

/// Appends the image. A rectangle that shrinks to keep the aspect does so towards the origin, which is the
/// pivot.
void AddImage(UiMesh& mesh, const Rect& rect, Color32 color, const SpriteShape& sprite,
              const ImageStyle& style);

/// Where in the sprite, from 0 to 1 on both axes, the image shows `point` of its rectangle: undoes slicing
/// and tiling, but not turning.
Vec2 SpriteShareAt(Vec2 point, const Rect& rect, const SpriteShape& sprite, const ImageStyle& style);

}  // namespace engine
