#pragma once

#include <map>
#include <string>

#include "engine/graphics/Picture.h"

namespace engine {

/// Many pictures on one, with the pixels that each takes.
struct PictureSheet {
    static constexpr int LargestSide = 4096;

    Picture picture;
    std::map<std::string, Rect> places;
};

/// Uses the smallest square of a power of two that holds them. Each picture's edge is repeated once around
/// it, so that filtering picks up no neighbour. Throws when they do not fit the largest sheet.
PictureSheet PackPictures(const std::map<std::string, Picture>& pictures);

}  // namespace engine
