#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

/// Which bundles each bundle of a game refers to. The packer writes it.
class BundleManifest : public Asset {
public:
    /// The bundle that holds it, and its name there.
    static constexpr const char* BundleName = "AssetBundles";
    static constexpr const char* AssetName = "AssetBundleManifest";

    static void Describe(TypeBuilder<BundleManifest>& type);

    /// Every bundle has an entry, with the bundles that its own assets name.
    std::map<std::string, std::vector<std::string>> dependencies;

    /// The bundles that this one needs, also through others, each once and after those it needs itself.
    std::vector<std::string> AllDependencies(const std::string& bundle) const;
};

}  // namespace engine
