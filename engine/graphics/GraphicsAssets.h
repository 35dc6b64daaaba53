#pragma once

#include <string>

#include "engine/graphics/Picture.h"

namespace engine {

/// Teaches the packer and the bundles the pictures, shaders and materials of docs/shaders.md.
void RegisterGraphicsAssetKinds();

/// The cooked bytes of a texture that clamps at its edges, for a kind that makes a picture of its own.
std::string CookClampedTexture(const Picture& picture);

}  // namespace engine
