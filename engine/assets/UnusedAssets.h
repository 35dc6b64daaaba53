#pragma once

#include <vector>

#include "engine/reflect/Object.h"

// Finds the loaded assets that nothing refers to. `Resources::UnloadUnusedAssets` is the public face.

namespace engine {

/// `named` are the assets that its file refers to, which stay for as long as it does.
void NoteLoadedAsset(ObjectId asset, std::vector<ObjectId> named, bool isReleasable);

/// Destroys the releasable assets that cannot be reached from `held` or from any object that is not one
/// itself.
void ReleaseUnusedAssets(std::vector<ObjectId> held);

}  // namespace engine
