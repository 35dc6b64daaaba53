#pragma once

namespace engine {

/// Teaches the packer and the bundles the fonts, sprites and atlases of docs/ui.md.
void RegisterUiAssetKinds();

}  // namespace engine
