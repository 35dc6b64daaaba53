/*
 * Packs named pictures into one square sheet and records where each landed. PackPictures sorts the
 * pictures, tries ever larger sides with FindSpots, and paints only once all have a spot. Spots
 * and entries are matched by index, so the order must not change between the two steps.
 */
#include "engine/ui/geometry/PictureSheet.h"

#include "engine/base/Error.h"
#include "engine/ui/geometry/ShelfPacker.h"

namespace engine {
namespace {

constexpr int SmallestSide = 32;
constexpr int Rim = 1;

using Entry = std::pair<const std::string, Picture>;

// Starts with an empty packer for each side and gives up at the first picture without room. The
// spots include the rim: a picture of 30 x 30 takes 32 x 32.
std::optional<std::vector<ShelfPacker::Spot>> FindSpots(const std::vector<const Entry*>& entries, int side) {
    ShelfPacker packer(side);
    std::vector<ShelfPacker::Spot> spots;
    for (const Entry* entry : entries) {
        const auto spot = packer.Place(entry->second.width + 2 * Rim, entry->second.height + 2 * Rim);
        if (!spot) return std::nullopt;
        spots.push_back(*spot);
    }
    return spots;
}

Rect PaintWithRim(Picture& sheet, const Picture& picture, ShelfPacker::Spot spot) {
    for (int y = 0; y < picture.height + 2 * Rim; ++y) {
        for (int x = 0; x < picture.width + 2 * Rim; ++x) {
            // Clamping repeats the edge pixels: column 0 of the spot and column 1 both show the
            // picture's column 0.
            sheet.At(spot.x + x, spot.y + y) =
                picture.At(Clamp(x - Rim, 0, picture.width - 1), Clamp(y - Rim, 0, picture.height - 1));
        }
    }
    // The place handed out leaves out the rim.
    const Vec2 corner(spot.x + Rim, spot.y + Rim);
    return Rect::FromCorners(corner, corner + Vec2(picture.width, picture.height));
}

}  // namespace

PictureSheet PackPictures(const std::map<std::string, Picture>& pictures) {
    std::vector<const Entry*> entries;
    for (const Entry& entry : pictures) entries.push_back(&entry);
    // The names break ties, so that the same pictures always give the same sheet.
    std::ranges::sort(entries, {},
                      [](const Entry* entry) { return std::pair(-entry->second.height, entry->first); });

    for (int side = SmallestSide; side <= PictureSheet::LargestSide; side *= 2) {
        const auto spots = FindSpots(entries, side);
        if (!spots) continue;
        PictureSheet sheet{Picture(side, side)};
        for (size_t index = 0; const Entry* entry : entries) {
            sheet.places[entry->first] = PaintWithRim(sheet.picture, entry->second, (*spots)[index++]);
        }
        return sheet;
    }
    throw Error("the pictures do not fit on {0} x {0} pixels", PictureSheet::LargestSide);
}

}  // namespace engine
