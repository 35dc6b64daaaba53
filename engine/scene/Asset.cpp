/*
 * Describes an asset's name to the scripts and runs its ending once.
 */
#include "engine/scene/Asset.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Asset::Describe(TypeBuilder<Asset>& type) {
    type.Property("name", &Asset::Name, &Asset::SetName);
}

void Asset::Destroy() {
    // Set before `OnDestroy` runs, so that a nested call returns here instead of recursing.
    if (std::exchange(ending, true)) return;
    Guarded([&] { OnDestroy(); });
    Object::Destroy();
}

}  // namespace engine
