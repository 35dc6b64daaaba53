/*
 * Packs texts into uncompressed bundle archives in memory, and can hand such an archive to
 * `Resources`.
 */
#include "tests/support/texts/TextBundles.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Types.h"

namespace engine {

std::string TextBundle(const std::string& bundleName, const std::map<std::string, std::string>& texts) {
    std::vector<CookedAsset> assets;
    // The text "greeting" becomes the asset "greeting.txt".
    for (const auto& [name, text] : texts) assets.push_back({name + ".txt", "TextAsset", text});
    return WriteBundleArchive(bundleName, assets, Compression::None);
}

void UseBuiltInTexts(const std::map<std::string, std::string>& texts) {
    RegisterAssetsTypes();
    Resources::UseArchive(std::make_shared<BundleArchive>(TextBundle("builtin", texts)));
}

}  // namespace engine
