#pragma once

namespace engine {

/// Teaches the packer and the bundles the pictures, shaders and materials of docs/shaders.md.
void RegisterGraphicsAssetKinds();

}  // namespace engine
