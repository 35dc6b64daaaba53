#pragma once

#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Signal.h"
#include "engine/reflect/Object.h"

namespace engine {

/// Raised before unused assets are released. Code that holds assets where no described field shows them, such
/// as a script state or a static table, adds their ids.
inline Signal<std::vector<ObjectId>*>& ListingHeldAssets() {
    struct Listing : Signal<std::vector<ObjectId>*> {};
    return Immortal<Listing>();
}

}  // namespace engine
