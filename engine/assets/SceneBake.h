#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/BundleArchive.h"
#include "engine/base/Json.h"
#include "engine/scene/Asset.h"

namespace engine {

class Bundle;

/// A scene of a bundle on its way through the packer.
struct BakingScene {
    std::string name;
    Json json;  ///< What a bake leaves here is stored.
    /// Finds what the scene names, so that a bake can build its objects (see `BuildObjects`) and measure
    /// them.
    AssetResolver resolver;
    /// Templates by name that join the scene's bundle, where the scene's references keep their meaning.
    std::vector<Json::Member> templates;
};

/// Gets every scene of every bundle, and leaves alone those that do not ask for it. Throws for bad content.
using SceneBake = std::function<void(BakingScene& scene)>;

void RegisterSceneBake(SceneBake bake);

/// Runs the bakes on the scenes among `assets`, which were cooked from `folder` and are open as `bundle`.
void BakeScenes(std::vector<CookedAsset>& assets, const Bundle& bundle, const std::filesystem::path& folder);

}  // namespace engine
