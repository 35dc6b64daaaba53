#pragma once

#include <functional>
#include <string>

#include "engine/base/Immortal.h"
#include "engine/base/Signal.h"
#include "engine/scene/Asset.h"

namespace engine {

/// Takes the atlas, or none when it could not be had. It may be called at once, frames later or never.
using AtlasCallback = std::function<void(Ref<Asset> atlas)>;

/// Raised with the tag of an atlas when a sprite needs one that is not loaded.
inline Signal<const std::string&, const AtlasCallback&>& SpriteAtlasRequested() {
    struct Requests : Signal<const std::string&, const AtlasCallback&> {};
    return Immortal<Requests>();
}

}  // namespace engine
