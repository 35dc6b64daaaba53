#include "engine/ui/geometry/ShelfPacker.h"

#include <algorithm>

namespace engine {
namespace {

/// Shelf heights are multiples of this, so that pictures of nearly the same height share a shelf.
constexpr int HeightStep = 8;

}  // namespace

std::optional<ShelfPacker::Spot> ShelfPacker::Place(int width, int height) {
    const int shelfHeight = (height + HeightStep - 1) / HeightStep * HeightStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
        return each.height >= height && each.height <= 2 * shelfHeight && each.used + width <= side;
    });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (width > side || y + shelfHeight > side) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {y, shelfHeight, 0});
    }
    const Spot spot{shelf->used, shelf->y};
    shelf->used += width;
    return spot;
}

}  // namespace engine
