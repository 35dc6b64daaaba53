#pragma once

#include <string_view>

#include "engine/device/Application.h"
#include "engine/ui/RawImage.h"

namespace lumora {

/// Makes the texture of a packed "loading.png": raw pixels (RGBA on Windows, ASTC 6 x 6 elsewhere) and then
/// the width and the height in two big-endian bytes each. Throws when there are fewer pixels than those
/// claim. `Resources::UnloadUnusedAssets` releases the texture once nothing refers to it.
engine::Ref<engine::Texture> ReadLoadingPicture(std::string_view bytes, engine::Platform platform);

/// Reads that file from the package, shows it and keeps it in `GameSetting::loadingTexture`. A failure is
/// logged and leaves the image as it is.
engine::Routine ShowLoadingPicture(engine::Ref<engine::RawImage> image);

}  // namespace lumora
