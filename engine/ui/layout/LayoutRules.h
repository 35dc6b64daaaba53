#pragma once

#include <span>
#include <vector>

namespace engine {

/// How much room an element asks for along one axis. Room is given first up to every minimum, then up to
/// every preferred size, and what is left goes out in proportion to `flexible`.
struct SizeWish {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// A stretch along one axis, counted from the left or from the top.
struct Stretch {
    float start = 0;
    float size = 0;
};

/// The wish of elements that stand one after the other.
SizeWish WishInRow(std::span<const SizeWish> wishes, float spacing);
/// The wish of elements that stand side by side across the axis.
SizeWish WishAcross(std::span<const SizeWish> wishes);

/// Shares `room` among elements in a row. `leadingShare` of any room that nobody wants is left before the
/// first.
std::vector<Stretch> ShareRow(std::span<const SizeWish> wishes, Stretch room, float spacing,
                              float leadingShare);
/// Places one element across the axis.
Stretch FitAcross(const SizeWish& wish, Stretch room, float leadingShare);

/// How many cells fit side by side; at least 1.
int CellsThatFit(float room, float cell, float spacing);
/// The length of that many cells with the gaps between them.
float LengthOfCells(int count, float cell, float spacing);

}  // namespace engine
