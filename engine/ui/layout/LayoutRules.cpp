/*
 * Works out layouts one axis at a time with plain arithmetic and no kept state: wishes are
 * combined into one, and a given room is split back into stretches. ShareRow starts from the total
 * of WishInRow, so the split agrees with what the row asked for. FitAcross does the same job for a
 * single element, and the cell functions cover runs of equal cells.
 */
#include "engine/ui/layout/LayoutRules.h"

#include "engine/base/Math.h"

namespace engine {

SizeWish WishInRow(std::span<const SizeWish> wishes, float spacing) {
    // The size is unsigned, so without the check an empty row would wrap around to a huge gap.
    const float gaps = wishes.empty() ? 0 : spacing * static_cast<float>(wishes.size() - 1);
    SizeWish total{gaps, gaps, 0};
    for (const SizeWish& wish : wishes) {
        total.min += wish.min;
        total.preferred += wish.preferred;
        total.flexible += wish.flexible;
    }
    return total;
}

SizeWish WishAcross(std::span<const SizeWish> wishes) {
    SizeWish largest;
    for (const SizeWish& wish : wishes) {
        largest.min = std::max(largest.min, wish.min);
        largest.preferred = std::max(largest.preferred, wish.preferred);
        largest.flexible = std::max(largest.flexible, wish.flexible);
    }
    return largest;
}

std::vector<Stretch> ShareRow(std::span<const SizeWish> wishes, Stretch room, float spacing,
                              float leadingShare) {
    const SizeWish total = WishInRow(wishes, spacing);
    // The share of the way from minimum to preferred that the room allows. Wishes of 10 to 30 and
    // 20 to 40 in a room of 50 without spacing total 30 to 70, so 0.5 is granted and the sizes are
    // 20 and 30.
    const float granted = InverseLerp(total.min, total.preferred, room.size);
    const float spare = std::max(room.size - total.preferred, 0.0f);
    const float sparePerFlexible = total.flexible > 0 ? spare / total.flexible : 0;

    std::vector<Stretch> stretches;
    stretches.reserve(wishes.size());
    float next = room.start + (total.flexible > 0 ? 0 : spare * leadingShare);
    for (const SizeWish& wish : wishes) {
        stretches.push_back(
            {next, Lerp(wish.min, wish.preferred, granted) + wish.flexible * sparePerFlexible});
        next += stretches.back().size + spacing;
    }
    return stretches;
}

Stretch FitAcross(const SizeWish& wish, Stretch room, float leadingShare) {
    // Any flexible weight lifts the upper limit, so the element fills the room; otherwise it stops
    // at its preferred size.
    const float size = Clamp(room.size, wish.min, wish.flexible > 0 ? Infinity : wish.preferred);
    return {room.start + (room.size - size) * leadingShare, size};
}

int CellsThatFit(float room, float cell, float spacing) {
    constexpr float Tolerance = 0.001f;
    if (!(cell + spacing > 0)) return INT32_MAX;
    // A room of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The tolerance keeps a
    // rounding error from losing the last cell.
    return std::max(1, FloorToInt((room + spacing + Tolerance) / (cell + spacing)));
}

float LengthOfCells(int count, float cell, float spacing) {
    return count > 0 ? static_cast<float>(count) * (cell + spacing) - spacing : 0;
}

}  // namespace engine
