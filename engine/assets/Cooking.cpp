/*
 * Turns a folder of source files into cooked assets and finds which other bundles those assets
 * name. Files are cooked in listing order, and a source may take further files besides its own.
 * Whether a file stands alone is therefore known only after the whole pass, so failures and
 * surplus assets are sorted out at the end, and names are compared after that.
 */
#include "engine/assets/Cooking.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/AssetSet.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

// Names are compared without case and together with the type: "UI/Chat" and "ui/chat" clash as one
// type but may stand side by side as two.
void RequireDistinctNames(const std::filesystem::path& folder, const std::vector<CookedAsset>& assets) {
    std::map<std::pair<std::string, std::string>, std::string> sources;
    for (const CookedAsset& asset : assets) {
        const auto [earlier, isNew] =
            sources.try_emplace({ToLower(asset.name), asset.type}, asset.sourcePath);
        if (isNew) continue;
        throw Error("{}: {} makes a {} \"{}\" too", (folder / asset.sourcePath).string(), earlier->second,
                    asset.type, asset.name);
    }
}

// Visits each text value at any depth. The keys of members are not looked at.
void AddReferredBundles(const Json& json, std::set<std::string>& bundles) {
    if (json.IsText()) {
        std::string_view reference = json.AsText();
        constexpr std::string_view TemplatePrefix = "template:";
        if (reference.starts_with(TemplatePrefix)) reference.remove_prefix(TemplatePrefix.size());
        if (const std::string_view bundle = BundleOfReference(reference); !bundle.empty())
            bundles.emplace(bundle);
    }
    for (const Json& item : json.Items()) AddReferredBundles(item, bundles);
    for (const auto& [key, member] : json.Members()) AddReferredBundles(member, bundles);
}

}  // namespace

std::vector<std::string> ListSourceFiles(const std::filesystem::path& folder) {
    if (!FolderExists(folder)) return {};
    std::vector<std::string> files = ListFiles(folder);
    // The added slash lets one test catch hidden names at the top as well: ".git/x" becomes
    // "/.git/x", while "a.b" does not match.
    std::erase_if(files, [](const std::string& file) { return Contains("/" + file, "/."); });
    return files;
}

std::vector<CookedAsset> CookFolder(const std::filesystem::path& folder, UnknownFiles unknownFiles) {
    std::vector<CookedAsset> assets;
    std::set<std::string> taken;
    // A file may be taken by a later source, so its own failure counts only at the end.
    std::vector<std::pair<std::string, std::string>> failures;

    for (const std::string& path : ListSourceFiles(folder)) {
        if (taken.contains(path)) continue;
        if (unknownFiles == UnknownFiles::Skipped && SourceExtension(path).empty()) continue;
        AssetSource source(folder, path, ReadFile(folder / path));
        try {
            CookAsset(source);
        } catch (const std::exception& error) {
            failures.emplace_back(path, error.what());
        }
        std::ranges::move(source.Assets(), std::back_inserter(assets));
        taken.insert(source.TakenPaths().begin(), source.TakenPaths().end());
    }

    for (const auto& [path, message] : failures) {
        // A file that failed by itself is forgiven if some source took it.
        if (!taken.contains(path)) throw Error("{}: {}", (folder / path).string(), message);
    }
    // The opposite case: a file that cooked well on its own before a later source took it would
    // otherwise appear twice. This has to come before the check for distinct names.
    std::erase_if(assets, [&](const CookedAsset& asset) { return taken.contains(asset.sourcePath); });
    RequireDistinctNames(folder, assets);
    return assets;
}

std::vector<std::string> ReferredBundles(const std::vector<CookedAsset>& assets) {
    std::set<std::string> bundles;
    for (const CookedAsset& asset : assets) {
        // The content of a text asset is plain data, so JSON in it does not count as references.
        if (asset.type == TypeOf<TextAsset>().name) continue;
        if (const std::optional<Json> json = Json::TryParse(asset.bytes)) AddReferredBundles(*json, bundles);
    }
    return {bundles.begin(), bundles.end()};
}

}  // namespace engine
