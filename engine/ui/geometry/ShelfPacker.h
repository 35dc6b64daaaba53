#pragma once

#include <optional>
#include <vector>

namespace engine {

/// Hands out rectangles of a square page, row by row. Good for many small pictures of similar height.
class ShelfPacker {
public:
    struct Spot {
        int x = 0;
        int y = 0;
    };

    explicit ShelfPacker(int side) : side(side) {}

    int Side() const { return side; }
    /// Makes the page larger; what was placed stays where it is.
    void Enlarge(int newSide) { side = newSide; }
    /// The lower left corner of a free rectangle, or nothing when the page has no room for it.
    std::optional<Spot> Place(int width, int height);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    int side;
    std::vector<Shelf> shelves;
};

}  // namespace engine
