/*
 * Runs registered callbacks over the scenes among freshly cooked assets and stores what they leave
 * behind. Each scene is parsed, handed to the bakes in the order of their registration, and
 * written back as JSON. Templates that the bakes add become further assets with the scene's source
 * path.
 */
#include "engine/assets/SceneBake.h"

#include "engine/assets/AssetSet.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/SceneAsset.h"
#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

struct Bakes : std::vector<SceneBake> {};

// Replaces the bytes only after the last bake, so a bake that throws leaves the asset as it was.
std::vector<Json::Member> Bake(CookedAsset& asset, const Bundle& bundle) {
    BakingScene scene{asset.name, Json::Parse(asset.bytes)};
    scene.resolver = [&](const std::string& name, const Type& wanted) {
        return ResolveAssetName(bundle.Assets().get(), name, wanted);
    };
    for (const SceneBake& bake : Immortal<Bakes>()) bake(scene);
    asset.bytes = scene.json.Dump();
    return std::move(scene.templates);
}

}  // namespace

void RegisterSceneBake(SceneBake bake) {
    Immortal<Bakes>().push_back(std::move(bake));
}

void BakeScenes(std::vector<CookedAsset>& assets, const Bundle& bundle, const std::filesystem::path& folder) {
    // Gathered apart from `assets`, since appending to that vector inside the loop would
    // invalidate the loop's iterators and references.
    std::vector<CookedAsset> made;
    for (CookedAsset& asset : assets) {
        if (asset.type != TypeOf<SceneAsset>().name) continue;
        try {
            for (const auto& [name, json] : Bake(asset, bundle)) {
                made.push_back({name, TypeOf<Template>().name, json.Dump(), asset.sourcePath});
            }
        } catch (const std::exception& error) {
            throw Error("{}: {}", (folder / asset.sourcePath).string(), error.what());
        }
    }
    assets.insert(assets.end(), made.begin(), made.end());
}

}  // namespace engine
